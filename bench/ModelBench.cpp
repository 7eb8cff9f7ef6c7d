// What players feel of the rule engine: building it from the shipped tables, as every installed
// save and every new run does, a run's lasting influences coming and going (each status,
// weather, mode, job, talent, card upgrade and blessing applied and reversed once), a night
// with its morning in the middle of a run, and a whole run played by calls.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "engine/core/Engine.h"
#include "game/data/GameRandom.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NewDayInfo.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/data/LaunchOptions.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/CarefulBot.h"
#include "tools/sim/RunSimulator.h"
#include "tools/sim/SimSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A writable folder whose tables are the shipped ones (linked, not copied), with the tables
// loaded and a new save installed; logging is off while it lives.
class ShippedData {
public:
    ShippedData() : folder_(fs::temp_directory_path() / ("frostyard-model-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_ / "res");
        fs::create_directory_symlink(fs::path(FROSTYARD_SOURCE_DIR) / "content" / "DataTable",
                                     folder_ / "res" / "DataTable");
        std::string error;
        eng::Application::SetFolders(folder_.string(), folder_.string(), &error);
        eng::Log::SetEnabled(false);
        DataManager::Instance() = DataManager{};
        DataManager::Instance().InitialData();
    }
    ~ShippedData() {
        eng::Log::SetEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);  // removes the link, not the shipped tables
    }

private:
    fs::path folder_;
};

void BM_BuildDymanicProxy(benchmark::State& state) {
    ShippedData data;
    ProtoBuf::SaveData& save = *DataManager::Instance().saveData();
    for (auto _ : state) {
        DataManager::DymanicProxy = std::make_unique<DymanicProxy>(save);
        benchmark::DoNotOptimize(DataManager::DymanicProxy.get());
    }
    state.SetLabel(std::to_string(DataManager::DymanicProxy->itemDic.size()) + " items, no pictures (no engine)");
}
BENCHMARK(BM_BuildDymanicProxy)->Unit(benchmark::kMicrosecond);

// Every shipped influence string with its weather flag.
std::vector<std::pair<std::string, bool>> ShippedInfluences() {
    const DataManager& tables = DataManager::Instance();
    std::vector<std::pair<std::string, bool>> influences;
    auto add = [&](const std::optional<std::string>& text, bool weather) {
        if (text && !text->empty()) influences.emplace_back(*text, weather);
    };
    for (const auto& row : tables.roleStatusList) add(row.influence, false);
    for (const auto& row : tables.weatherList) add(row.influence, true);
    for (const auto& row : tables.gameModelList) add(row.influence, false);
    for (const auto& row : tables.jobList) add(row.jobInfluence, false);
    for (const auto& row : tables.talentList) add(row.influence, false);
    for (const auto& row : tables.itemTreeList) {
        add(row.influence, false);
        add(row.hiddenInfluence, false);
    }
    for (const auto& row : tables.haxList) add(row.statusReward, false);
    return influences;
}

void BM_ApplyAndReverseShippedInfluences(benchmark::State& state) {
    ShippedData data;
    const auto influences = ShippedInfluences();
    DymanicProxy& rules = *DataManager::DymanicProxy;
    for (auto _ : state) {
        for (const auto& [text, weather] : influences) rules.AddInfluence(text, 1, weather);
        for (const auto& [text, weather] : influences) rules.ReduceInfluence(text, weather);
        benchmark::DoNotOptimize(rules.RoleHiddenDic);
    }
    state.SetLabel(std::to_string(influences.size()) + " strings");
}
BENCHMARK(BM_ApplyAndReverseShippedInfluences)->Unit(benchmark::kMicrosecond);

// A night and its morning on a save in the middle of a run: day 20 of a normal run with a job,
// two talents, twelve statuses and every kind of card in the bag. Everything the home screen and
// the morning report call is timed: the night, the calendar, the characters' presence, the
// morning and its payment. Saves only mark the save as changed, as in play, where the one write
// of the frame follows at its end: the writes are left out and counted. Each night starts from
// the same save and rule engine, rebuilt while the clock is stopped.
void BM_NightAndMorning(benchmark::State& state) {
    ShippedData data;
    std::string error;
    const std::unique_ptr<eng::Engine> engine = eng::Engine::Create(eng::EngineOptions{}, &error);
    if (!engine) {
        state.SkipWithError(error.c_str());
        return;
    }
    DataManager& hub = DataManager::Instance();
    ProtoBuf::SaveData& save = *hub.saveData();
    GameRandom::SetSeed(20);
    hub.NewGame(1001, {2007, 2101}, 0);
    save.mutable_worldmodel()->set_day(20);
    save.mutable_worldmodel()->set_date(1);
    for (int32_t status = 10018; status <= 10028; ++status) DataManager::RoleProxy->AddTempStatus(status);
    DataManager::RoleProxy->AddTempStatus(10015);
    for (const ItemSetting& row : hub.itemList) DataManager::RoleProxy->AddItem(std::stoi(*row.id), 5);
    for (ProtoBuf::AttributeData* need : {save.mutable_rolemodel()->mutable_role()->mutable_food(), save.mutable_rolemodel()->mutable_role()->mutable_water(),
                                          save.mutable_rolemodel()->mutable_role()->mutable_san(), save.mutable_rolemodel()->mutable_role()->mutable_temperature()})
        need->set_value(60.f);
    const ProtoBuf::SaveData midRun = save;

    uint64_t requests = 0, nights = 0, writesDuringNights = 0;
    for (auto _ : state) {
        state.PauseTiming();
        save = midRun;
        DataManager::DymanicProxy = std::make_unique<DymanicProxy>(save);
        hub.InfluenceInitial(true);
        const uint64_t requestsBefore = hub.SaveRequestCount(), writesBefore = hub.SaveWriteCount();
        state.ResumeTiming();

        NewDayInfo info;
        if (!hub.Sleep(info)) {
            DataManager::WorldProxy->DateUpdate(1);
            DataManager::WorldProxy->NpcStautsRecovery();
            hub.NewDay(info);
            DataManager::RoleProxy->ChangeMoney(info.money);
            DataManager::PlayerProxy->ChangeFate(info.fate);
        }

        state.PauseTiming();
        requests += hub.SaveRequestCount() - requestsBefore;
        writesDuringNights += hub.SaveWriteCount() - writesBefore;
        ++nights;
        state.ResumeTiming();
    }
    // The frame ends: the night's requests become one write.
    const uint64_t writesBefore = hub.SaveWriteCount();
    engine->Step(1.f / 60);
    const uint64_t frameWrites = hub.SaveWriteCount() - writesBefore;
    state.counters["save requests per night"] = static_cast<double>(requests) / static_cast<double>(nights);
    state.counters["writes during a night"] = static_cast<double>(writesDuringNights) / static_cast<double>(nights);
    state.counters["writes at the frame's end"] = static_cast<double>(frameWrites);
    DataManager::Reset();
}
BENCHMARK(BM_NightAndMorning)->Unit(benchmark::kMicrosecond);

// A whole run as players feel it: the careful bot plays 60 days of a normal run, every card use,
// draw and night through the model, one frame each as in play, so each action that asked for a
// save ends with one coalesced write. The writes go to the save file in a folder on disk, as in
// play, or to memory; the run is given up after its 60th day. Each iteration plays the same run.
void WholeRun(benchmark::State& state, SimSession::Saves saves) {
    constexpr int32_t kNights = 59;  // day 1 to day 60
    constexpr uint32_t kSeed = 3;    // a run the careful bot survives past day 60 without its release
    std::error_code ec;
    const std::string assets = LaunchOptions{}.AssetFolder(fs::read_symlink("/proc/self/exe", ec).string());
    const fs::path folder = fs::temp_directory_path() / ("frostyard-run-bench-" + std::to_string(std::random_device{}()));
    {
        SimSession session(assets, folder.string(), saves);
        if (!session.Ok()) {
            state.SkipWithError(session.Error().c_str());
            return;
        }
        DataManager& hub = DataManager::Instance();
        RunSimulator simulator;
        CarefulBot bot;
        RunRecord run;
        uint64_t requests = 0, writes = 0, runs = 0;
        for (auto _ : state) {
            const uint64_t requestsBefore = hub.SaveRequestCount(), writesBefore = hub.SaveWriteCount();
            run = simulator.Play(bot, 0, kSeed, {}, kNights);
            requests += hub.SaveRequestCount() - requestsBefore;
            writes += hub.SaveWriteCount() - writesBefore;
            ++runs;
        }
        state.counters["days"] = run.days;
        state.counters["save requests"] = static_cast<double>(requests) / static_cast<double>(runs);
        state.counters["writes"] = static_cast<double>(writes) / static_cast<double>(runs);
        state.SetLabel(std::to_string(run.draws) + " cards drawn, " + (run.ending ? "ended early" : "given up after day 60"));
    }
    fs::remove_all(folder, ec);
}

void BM_WholeRunSavingToDisk(benchmark::State& state) { WholeRun(state, SimSession::Saves::Disk); }
BENCHMARK(BM_WholeRunSavingToDisk)->Unit(benchmark::kMillisecond);

void BM_WholeRunSavingToMemory(benchmark::State& state) { WholeRun(state, SimSession::Saves::Memory); }
BENCHMARK(BM_WholeRunSavingToMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
