// What players feel of the rule engine: building it from the shipped tables, as every installed
// save and every new run does, and a run's lasting influences coming and going (each status,
// weather, mode, job, talent, card upgrade and blessing applied and reversed once).
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"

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
        fs::create_directory_symlink(fs::path(__FILE__).parent_path().parent_path() / "content" / "DataTable",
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

}  // namespace

BENCHMARK_MAIN();
