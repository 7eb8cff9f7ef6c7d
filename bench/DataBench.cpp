// What players feel of the data layer: reading every configuration table at start-up, and one
// save (serialization and the atomic write with its two fsyncs).
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/SaveFile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// A writable folder that goes with the benchmark.
struct ScratchFolder {
    // The random suffix keeps the folders of separate instances apart, so runs side by side don't
    // read or remove each other's files.
    ScratchFolder() : path(fs::temp_directory_path() / ("frostyard-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal through ec instead of throwing; an
        // exception that leaves a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Tables of shipped size: every field filled with Chinese text of a typical length.
void WriteGeneratedTables(const fs::path& folder, int rowsPerTable) {
    fs::create_directories(folder);
    // Only the element types of LoadedRows matter here: apply unpacks a default-made value, and
    // the comma fold runs the inner lambda once per row type, in order, so each table type gets
    // its own file.
    std::apply([&](auto... row) {
        ([&] {
            using T = decltype(row);
            nlohmann::json rows = nlohmann::json::array();
            for (int id = 1; id <= rowsPerTable; ++id) {
                nlohmann::json object;
                for (const auto& field : T::Fields()) object[std::string(field.name)] = "一段配置文本，长度与正式表相近";
                // Set after the loop over the fields, so that an id field which has just received
                // the filler text ends up with a distinct number instead, stored as text: 120 rows
                // give "1001" to "1120".
                object["id"] = std::to_string(1000 + id);
                rows.push_back(std::move(object));
            }
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the tables are read.
            std::ofstream(folder / (std::string(T::TableName) + ".json")) << rows.dump(1);
        }(), ...);
    }, DataManager::LoadedRows{});
}

// The shipped tables of the source tree (or of the folder FROSTYARD_TABLES names), else generated ones.
void PrepareTables(const fs::path& dataFolder) {
    const fs::path target = dataFolder / "res" / "DataTable";
    const char* named = std::getenv("FROSTYARD_TABLES");
    const fs::path shipped = named ? fs::path(named) : fs::path(FROSTYARD_SOURCE_DIR) / "content" / "DataTable";
    std::error_code ec;
    // A missing folder gives false here rather than an exception, so a FROSTYARD_TABLES that names
    // no directory also leads to the generated tables.
    if (fs::is_directory(shipped, ec)) {
        fs::create_directories(target);
        fs::copy(shipped, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    } else {
        WriteGeneratedTables(target, 120);
    }
}

void BM_LoadAllTables(benchmark::State& state) {
    ScratchFolder data;
    PrepareTables(data.path);
    std::string error;
    eng::Application::SetFolders(data.path.string(), data.path.string(), &error);
    // The switch is turned back on after the loop, because it outlives this function and would
    // otherwise stay off for whatever runs next.
    eng::Log::SetEnabled(false);
    for (auto _ : state) {
        // Each iteration starts from a fresh manager, so InitialData doesn't find the rows of the
        // iteration before. The assignment itself is part of the measured time.
        DataManager::Instance() = DataManager{};
        benchmark::DoNotOptimize(DataManager::Instance().InitialData());
    }
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// A save late in a long run: every progress record filled, a full bag, a week of news and orders.
ProtoBuf::SaveData LateRunSave() {
    ProtoBuf::SaveData save;
    // Everything below hangs inside save, which owns the parts that the mutable and add calls
    // return. All values follow from the loop counters, so each run writes the same content and
    // its times can be compared.
    auto* player = save.mutable_playermodel();
    player->set_saveversion("1.0.0");
    for (int id = 10001; id <= 10018; ++id) player->add_guidedatalist()->set_settingid(id);
    for (int id = 1; id <= 40; ++id) player->add_dialogguidedatalist()->set_settingid(id);
    for (int id = 1001; id <= 1062; ++id) {
        auto* achieve = player->add_achievelist();
        achieve->set_settingid(id);
        achieve->set_count(id % 7);
    }
    for (int id = 1001; id <= 1010; ++id) player->mutable_fatedata()->add_joblist()->set_jobid(id);
    auto* role = save.mutable_rolemodel()->mutable_role();
    role->set_money(1234);
    role->set_itemusecount("101:3|102:7|103:1|104:9|105:2");
    for (int id = 101; id <= 160; ++id) {
        auto* item = role->add_bag();
        item->set_id(id);
        item->set_itemcount(id % 5 + 1);
    }
    for (int id = 1; id <= 12; ++id) role->add_roletempstatuslist()->set_id(id);
    auto* world = save.mutable_worldmodel();
    world->set_day(63);
    for (int id = 101; id <= 105; ++id) world->add_npclist()->set_id(id);
    for (int id = 1; id <= 80; ++id) world->add_existplotlist(id);
    for (int id = 1; id <= 120; ++id) world->add_isnorepeatnewslist(id);
    for (int id = 101; id <= 113; ++id) {
        // Each pass reaches the same news message, so the 13 stocks gather in one list, each with
        // the seven values 10 to 16.
        auto* stock = world->mutable_thisweeknews()->add_thisweekstocklist();
        stock->set_itemid(id);
        for (int day = 0; day < 7; ++day) stock->add_perdayvaluelist(10 + day);
    }
    for (int id = 1; id <= 5; ++id) world->add_orderlist()->set_orderid(id);
    return save;
}

void BM_SaveWrite(benchmark::State& state) {
    ScratchFolder data;
    const SaveFile file(data.path / "Archives" / "SaveData");
    const ProtoBuf::SaveData save = LateRunSave();
    for (auto _ : state) benchmark::DoNotOptimize(file.Write(save));
    // This is the protobuf size worked out from the message, not the length of the file on disk.
    state.SetLabel(std::to_string(save.ByteSizeLong()) + " bytes");
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
