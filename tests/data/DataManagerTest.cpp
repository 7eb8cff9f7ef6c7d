/*
 * Checks the data hub from its first start to the end of a run. InitialData reads each table into
 * a list and an id dictionary, then loads or creates the save and hands that one object to the
 * model proxies. A typical test therefore writes its tables or save file first, calls InitialData,
 * and then looks at the hub, the log and the folder. The closing tests swap the save, try to save
 * with none installed, and latch the end of a run.
 */
#include "tests/data/DataFixture.h"

#include "engine/core/Log.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Every loaded row class, in load order.
using LoadedRows = std::tuple<HaxSetting, SpecialEventSetting, WorkingEventSetting, GameModelSetting, CrimeSetting,
                              GameStyleDesInfoSetting, OrderItemProbaSetting, OrderStarProbaSetting, AchieveSetting,
                              GameOverSetting, TipsSetting, TalentSetting, GuideSetting, DialogueSetting, NewsSetting,
                              ItemTreeSetting, JobSetting, EventSetting, SwitchNPCSetting, MarketPlotSetting,
                              PlotSetting, WorldHiddenValueSetting, RoleHiddenValueSetting, WeatherSetting,
                              ThiefProbaSetting, NpcCharacterSetting, RoleStatusSetting, ItemSetting, NpcShotSetting>;

using DataManagerTest = DataFixture;

// Each table gets one row in which a field holds "v-" and its own name, so itemName must read back
// as "v-itemName". A field tied to the wrong member then shows up as a wrong text.
TEST_F(DataManagerTest, EveryTableIsLoadedIntoItsListAndDictionaryWithEveryField) {
    // The tuple's values serve only for their types: the fold runs the body once per row class, so
    // a class added to LoadedRows is written and checked without further code.
    std::apply([&](auto... row) {
        (WriteTable(decltype(row)::TableName, [] {
             nlohmann::json object;
             for (const auto& field : decltype(row)::Fields()) object[std::string(field.name)] = "v-" + std::string(field.name);
             // The dictionary needs a whole number, so this replaces the "v-id" that the loop
             // wrote.
             object["id"] = "5";
             return nlohmann::json::array({object}).dump();
         }()), ...);
    }, LoadedRows{});

    EXPECT_TRUE(Data().InitialData());

    std::apply([&](auto... row) {
        ([&] {
            using T = decltype(row);
            SCOPED_TRACE(T::TableName);
            const T* found = DataManager::ReturnSettingByid<T>(5);
            // The assertion returns from the inner lambda only, so a class without its row fails
            // here and the classes after it are still checked.
            ASSERT_NE(found, nullptr);
            for (const auto& field : T::Fields()) {
                if (field.name == "id") continue;
                EXPECT_EQ(found->*field.member, "v-" + std::string(field.name)) << field.name;
            }
        }(), ...);
    }, LoadedRows{});
    EXPECT_EQ(Data().itemList.size(), 1u);
    EXPECT_EQ(Data().npcShotDic.size(), 1u);
}

// No table is written, and InitialData must still succeed: a missing file costs a log line, not
// the start.
TEST_F(DataManagerTest, MissingTablesAreLoggedInLoadOrderAndStayEmpty) {
    eng::Log::Capture log;
    EXPECT_TRUE(Data().InitialData());

    // Each search begins where the previous line was found, so a table logged before its
    // predecessor in LoadedRows is not found. After a miss the position stays as it was, so one
    // missing line does not fail those after it.
    size_t at = 0;
    std::apply([&](auto... row) {
        ([&] {
            // The closing newline keeps a table's name from matching a longer name that begins
            // with it.
            const std::string line = "读取的文件不存在！" + std::string(decltype(row)::TableName) + "\n";
            const size_t found = log.Text().find(line, at);
            EXPECT_NE(found, std::string::npos) << line;
            at = found == std::string::npos ? at : found;
        }(), ...);
    }, LoadedRows{});
    EXPECT_TRUE(Data().itemList.empty());
    EXPECT_TRUE(Data().itemDic.empty());
}

TEST_F(DataManagerTest, RowIdsIndexTheDictionary) {
    // listSize counts all rows, even those whose id cannot be looked up, and badIdLines counts the
    // log lines for such ids. The ids 1, x, 3 give a list of 3, one log line, rows under 1 and 3,
    // and nothing under 0.
    struct Case {
        const char* name;
        const char* rows;
        std::vector<std::pair<int32_t, std::string>> lookups;  // id -> the itemName found ("" for none)
        size_t listSize;
        int badIdLines;
    };
    // An id may have blanks around it, as " 2 " is found under 2, or be a JSON number, as 4 is. A
    // missing id or "x" must not be filed under 0, which is why those cases look up 0 as well.
    const Case cases[] = {
        {"two rows with one id: the first wins", R"([{"id":"7","itemName":"a"},{"id":"7","itemName":"b"}])",
         {{7, "a"}}, 2, 0},
        // A bad id costs only its own row its lookup; the rows after it are still found.
        {"ids 1, x, 3", R"([{"id":"1","itemName":"a"},{"id":"x","itemName":"b"},{"id":"3","itemName":"c"}])",
         {{1, "a"}, {3, "c"}, {0, ""}}, 3, 1},
        {"a missing id", R"([{"itemName":"a"},{"id":"2","itemName":"b"}])", {{2, "b"}, {0, ""}}, 2, 1},
        {"a null id", R"([{"id":null,"itemName":"a"},{"id":" 2 ","itemName":"b"}])", {{2, "b"}}, 2, 1},
        {"a number id", R"([{"id":4,"itemName":"a"}])", {{4, "a"}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hub that is already filled ignores InitialData, so each case needs a new one. The
        // Archives folder goes too, so that no case starts from a save of the one before.
        DataManager::Instance() = DataManager{};
        fs::remove_all(dir / "Archives");
        WriteTable("ItemSetting", c.rows);
        eng::Log::Capture log;
        ASSERT_TRUE(Data().InitialData());

        EXPECT_EQ(Data().itemList.size(), c.listSize);
        EXPECT_EQ(log.Count("该ID无法转换为int，表名为：ItemSetting"), c.badIdLines);
        for (const auto& [id, name] : c.lookups) {
            const ItemSetting* row = DataManager::ReturnSettingByid<ItemSetting>(id);
            EXPECT_EQ(row ? *row->itemName : "", name) << id;
        }
    }
}

TEST_F(DataManagerTest, ALookupOfAMissingIdLogsOneLineAndGivesNull) {
    WriteTable("ItemSetting", R"([{"id":"1"}])");
    ASSERT_TRUE(Data().InitialData());
    // The capture starts after the load, whose lines about missing tables would otherwise stand in
    // the text that must equal one line.
    eng::Log::Capture log;
    EXPECT_EQ(DataManager::ReturnSettingByid<ItemSetting>(999), nullptr);
    EXPECT_EQ(log.Text(), "ItemSetting配置表不存在id：999\n");
}

// Rows 1, 3 and 5 show that an empty or absent classi is grouped like "0", and rows 2 and 4 share
// class "2". The id lists are compared in order, so a group that lost the table's order fails.
TEST_F(DataManagerTest, StatusesAreGroupedByClassInTableOrder) {
    WriteTable("RoleStatusSetting", R"([{"id":"1","classi":""},{"id":"2","classi":"2"},{"id":"3"},
                                        {"id":"4","classi":"2"},{"id":"5","classi":"0"}])");
    ASSERT_TRUE(Data().InitialData());

    auto ids = [&](StatusClassis classi) {
        std::vector<std::string> found;
        for (const RoleStatusSetting* row : Data().StatusWithClassiDic[classi]) found.push_back(*row->id);
        return found;
    };
    EXPECT_EQ(ids(StatusClassis::TermFood), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(ids(StatusClassis::TermSan), (std::vector<std::string>{"2", "4"}));
    Data().RoleStatusListInitial();  // rebuilt, not appended to
    EXPECT_EQ(ids(StatusClassis::TermSan).size(), 2u);
}

TEST_F(DataManagerTest, AFirstStartInstallsANewSaveThatReachesTheFileWithTheFirstSave) {
    eng::Log::Capture log;
    EXPECT_TRUE(Data().InitialData());

    EXPECT_TRUE(log.Contains("SaveData文件不存在！故创建新数据"));
    EXPECT_TRUE(log.Contains("数据初始化完成"));
    EXPECT_EQ(Data().SaveLoadReport(), SaveLoadStatus::NoSave);
    ProtoBuf::SaveData* save = Data().saveData();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->has_playermodel() && save->has_rolemodel() && save->has_worldmodel());
    // A change made through a proxy reaches the file only if it is made in the object the hub
    // saves, so all four must hold this very pointer.
    for (ProtoBuf::SaveData* held : {DataManager::DymanicProxy->saveData, DataManager::WorldProxy->saveData,
                                     DataManager::RoleProxy->saveData, DataManager::PlayerProxy->saveData})
        EXPECT_EQ(held, save);
    EXPECT_EQ(DataManager::GetPlayerModel(), save->mutable_playermodel());
    EXPECT_FALSE(fs::exists(SavePath()));

    save->mutable_worldmodel()->set_day(6);
    // No engine is stepped here, and the file must exist right after the call: without running
    // frames a request is not put off to a frame's end.
    EXPECT_TRUE(Data().SaveData());
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(DataManagerTest, CallingInitialDataAgainChangesNothing) {
    WriteTable("TipsSetting", R"([{"id":"1","content":"a"}])");
    ASSERT_TRUE(Data().InitialData());
    const ProtoBuf::SaveData* save = Data().saveData();
    // The file now has two rows while the list must keep one, which shows that the second call
    // does not read the tables again. The save must also stay the same object, since the proxies
    // point at it.
    WriteTable("TipsSetting", R"([{"id":"1","content":"a"},{"id":"2","content":"b"}])");

    EXPECT_TRUE(Data().InitialData());
    EXPECT_EQ(Data().saveData(), save);
    EXPECT_EQ(Data().tipsList.size(), 1u);
}

TEST_F(DataManagerTest, ASavedGameIsLoadedAndWrittenBackAtOnce) {
    ProtoBuf::SaveData written;
    written.mutable_playermodel()->set_saveversion("1.0.0");
    written.mutable_rolemodel()->mutable_role()->set_money(77);
    written.mutable_worldmodel()->set_day(4);
    // An output stream creates a file but no folders, so the folder must exist before the save is
    // written by hand.
    fs::create_directories(SavePath().parent_path());
    std::ofstream(SavePath(), std::ios::binary) << written.SerializeAsString();
    eng::Log::Capture log;

    ASSERT_TRUE(Data().InitialData());

    EXPECT_TRUE(log.Contains("SaveData文件存在"));
    EXPECT_EQ(Data().SaveLoadReport(), SaveLoadStatus::Loaded);
    EXPECT_EQ(DataManager::GetRoleModel()->role().money(), 77);
    EXPECT_EQ(DataManager::WorldProxy->saveData, Data().saveData());
    EXPECT_TRUE(fs::exists(SavePath().string() + ".bak"));  // written back through the atomic write
}

TEST_F(DataManagerTest, AnUnreadableSaveIsKeptAsideAndReportedNotTakenForANewGame) {
    fs::create_directories(SavePath().parent_path());
    std::ofstream(SavePath(), std::ios::binary) << "\x0a\xff\xff";

    eng::Log::Capture log;
    ASSERT_TRUE(Data().InitialData());

    // This file opens but does not parse, which is reported as Lost: the old file is kept under
    // another name and the game goes on with a new save. A path that cannot be read at all is
    // Unreadable, as in the next test, and stops the start.
    EXPECT_EQ(Data().SaveLoadReport(), SaveLoadStatus::Lost);
    EXPECT_FALSE(log.Contains("SaveData文件不存在"));
    EXPECT_TRUE(Data().saveData()->has_playermodel());
    // Only the beginning of the name is compared; what follows "SaveData.corrupt-" is left open.
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path()))
        keptAside |= entry.path().filename().string().starts_with("SaveData.corrupt-");
    EXPECT_TRUE(keptAside);
}

TEST_F(DataManagerTest, ASaveThatCannotBeReadStopsTheGameAndIsNeverWrittenOver) {
    fs::create_directories(SavePath() / "inside");  // a folder where the save should be: it does not read
    eng::Log::Capture log;

    EXPECT_FALSE(Data().InitialData());

    EXPECT_EQ(Data().SaveLoadReport(), SaveLoadStatus::Unreadable);
    // With no save installed there is nothing that a later SaveData could write over the player's
    // file, so the null pointer is part of the protection.
    EXPECT_EQ(Data().saveData(), nullptr);
    EXPECT_FALSE(Data().SaveData());  // the pause and quit saves write nothing
    EXPECT_EQ(eng::Application::ExitStatus(), 1);
    EXPECT_TRUE(log.Contains("为免覆盖存档，游戏已停止"));
    EXPECT_FALSE(log.Contains("数据初始化完成"));
    // The folder's content is still there and no ".tmp" file lies beside it, so neither the start
    // nor the refused save began a write.
    EXPECT_TRUE(fs::is_directory(SavePath() / "inside"));
    EXPECT_FALSE(fs::exists(SavePath().string() + ".tmp"));
}

TEST_F(DataManagerTest, InstallingAnotherSaveRebuildsTheModelObjectsOverIt) {
    ASSERT_TRUE(Data().InitialData());
    auto replacement = std::make_unique<ProtoBuf::SaveData>();
    // Taken before the move: afterwards the hub owns the object and replacement is null, so this
    // pointer is the only way left to name it.
    ProtoBuf::SaveData* installed = replacement.get();
    Data().SetSaveData(std::move(replacement));

    EXPECT_EQ(Data().saveData(), installed);
    EXPECT_EQ(DataManager::DymanicProxy->saveData, installed);
    EXPECT_EQ(DataManager::WorldProxy->saveData, installed);
    EXPECT_EQ(DataManager::RoleProxy->saveData, installed);
    EXPECT_EQ(DataManager::PlayerProxy->saveData, installed);
    EXPECT_EQ(DataManager::GetWorldModel(), nullptr);  // its records are still absent
    // The query must answer false when there is no world record to read.
    EXPECT_FALSE(DataManager::WorldProxy->IsInBaoDong());
}

// InitialData is not called, so the hub holds no save, and SaveData has to report false instead of
// creating an empty file.
TEST_F(DataManagerTest, SavingWithoutAnInstalledSaveWritesNothing) {
    EXPECT_FALSE(Data().SaveData());
    EXPECT_FALSE(fs::exists(SavePath()));
}

}  // namespace

// EndRun answers true only to the call that sets the latch, so a caller can open the ending on
// true and a second cause of death opens none. While the latch is set rules are refused, and
// ClearRunEnded lets them through again.
TEST_F(DataManagerTest, TheRunEndedLatchOpensOneEndingAndRefusesRulesUntilCleared) {
    DataManager& data = Data();
    EXPECT_FALSE(data.RefusedAfterRunEnd("ChangeMoney"));
    EXPECT_TRUE(data.EndRun("饿死"));
    EXPECT_FALSE(data.EndRun("渴死"));  // the run ended already: no second ending
    eng::Log::Capture log;
    EXPECT_TRUE(data.RefusedAfterRunEnd("ChangeMoney"));
    EXPECT_TRUE(data.RefusedAfterRunEnd("ChangeMoney"));
    // Two refusals of the same rule leave one line, so a rule that is tried again and again does
    // not fill the log.
    EXPECT_EQ(log.Count("ChangeMoney"), 1);
    data.ClearRunEnded();
    EXPECT_FALSE(data.IsRunEnded());
    EXPECT_FALSE(data.RefusedAfterRunEnd("ChangeMoney"));
}
