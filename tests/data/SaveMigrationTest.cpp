// Loading a save written by an earlier build: records for the rows added since, the weather scale
// and the hard-mode flag of builds that did not have them; everything else as it was written.
#include "engine/core/Log.h"
#include "game/data/SaveFile.h"
#include "tests/data/ShippedSaveFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The rows an earlier build lacked (or a later one dropped), table by table.
using Rows = std::map<std::string, std::set<std::string>>;

const Rows kRowsAddedLater = {
    {"AchieveSetting", {"1020", "1062"}},
    {"GuideSetting", {"10005", "10017"}},
    {"DialogueSetting", {"10006"}},
    {"JobSetting", {"1001", "1004"}},
};

class SaveMigrationTest : public ShippedSaveFixture {
protected:
    void UseTablesWithout(const Rows& rows) {
        CopyShippedFiles();
        for (const auto& [table, ids] : rows) RemoveRows(table, ids);
    }

    // Progress a player makes in the save: fate, a tier reached, a step and a dialogue done, a
    // job level bought, a run under way.
    void Play() {
        Player().set_fatecount(42.5f);
        ProtoBuf::AchieveData& achievement = *Player().mutable_achievelist(0);
        achievement.set_status(-1);
        achievement.set_count(3);
        achievement.set_progress(1);
        achievement.set_thisgamecomplete(true);
        Player().mutable_guidedatalist(0)->set_status(1);
        Player().mutable_dialogguidedatalist(0)->set_status(2);
        Player().mutable_fatedata()->mutable_joblist(0)->set_unlockcount(3);
        Player().set_useridentifier("player-7");
        Save().mutable_worldmodel()->set_day(12);
        Save().mutable_worldmodel()->set_curworldtemperature(-12);
        Save().mutable_rolemodel()->mutable_role()->set_money(77);
    }

    ProtoBuf::SaveData OnDisk() {
        const SaveLoadResult loaded = SaveFile(SavePath()).Load();
        return loaded.data ? *loaded.data : ProtoBuf::SaveData{};
    }
};

TEST_F(SaveMigrationTest, RowsAddedSinceTheSaveGainFreshRecordsAndEverythingElseStays) {
    struct Case {
        const char* name;
        Rows writtenWithout, loadedWithout;
    };
    const Case cases[] = {
        {"rows added to the tables since", kRowsAddedLater, {}},
        {"rows removed from the tables since", {}, kRowsAddedLater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "Archives");
        UseTablesWithout(c.writtenWithout);
        Restart();
        Play();
        ASSERT_TRUE(Data().FlushSaveData());
        const ProtoBuf::SaveData written = Save();

        UseTablesWithout(c.loadedWithout);
        eng::Log::Capture log;
        Restart();

        // The expected save: the written one and, appended in table order, a fresh record per
        // added row (a job added later starts at one level, the starting job too).
        ProtoBuf::SaveData expected = written;
        ProtoBuf::PlayerModel& player = *expected.mutable_playermodel();
        if (!c.writtenWithout.empty()) {
            for (int32_t id : {10005, 10017}) player.add_guidedatalist()->set_settingid(id);
            player.add_dialogguidedatalist()->set_settingid(10006);
            for (int32_t id : {1020, 1062}) player.add_achievelist()->set_settingid(id);
            for (int32_t id : {1001, 1004}) {
                ProtoBuf::JobData& job = *player.mutable_fatedata()->add_joblist();
                job.set_jobid(id);
                job.set_unlockcount(1);
                job.set_islock(id != 1001);
            }
        }
        EXPECT_TRUE(Same(Save(), expected)) << Save().playermodel().DebugString();
        EXPECT_TRUE(Same(OnDisk(), expected)) << "the migrated save is written back at once";
        EXPECT_EQ(log.Count("存档已写入"), 1);

        const int added = c.writtenWithout.empty() ? 0 : 1;
        for (const char* line : {"存在新成就九黄", "存在新成就结局8", "存在新职业老油条", "存在新职业老千"})
            EXPECT_EQ(log.Count(line), added) << line;
        EXPECT_EQ(log.Count("存在新"), 4 * added);
        EXPECT_FALSE(log.Contains("旧版本且有存档"));
    }
}

TEST_F(SaveMigrationTest, ASaveOlderThanTheWeatherScaleAndTheHardModeFlagIsBroughtUpToDate) {
    // A temperature scale starting at 8.7, rising 1 a day (the fall is -1.9, used as a whole -1).
    WriteTable("WorldHiddenValueSetting", R"([{"id":"701","hiddenValue":"-1.9"},{"id":"702","hiddenValue":"8.7"}])");
    const char* withEndings = R"([{"id":"1001","title":"赖着不死"},{"id":"1046","title":"结局4"}])";
    const char* withoutEndings = R"([{"id":"1001","title":"赖着不死"},{"id":"1049","title":"汉堡怪兽"}])";
    struct Case {
        const char* name;
        const char* achievements;
        bool newWeather;
        int32_t hardMode, temperature;
        int32_t expectedTemperature, expectedHardMode;
    };
    const Case cases[] = {
        // The temperature of day 10 from the configured start: 8 + 10 days.
        {"older than both, the tables know an ending", withEndings, false, 0, -3, 18, 2},
        {"older than both, no ending in the tables", withoutEndings, false, 0, -3, 18, 1},
        // Whatever the achievements' state: a later save is left alone.
        {"a later save, locked", withEndings, true, 1, -3, -3, 1},
        {"a later save, unlocked", withoutEndings, true, 2, -3, -3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "Archives");
        WriteTable("AchieveSetting", c.achievements);
        Restart();
        ProtoBuf::WorldModel& world = *Save().mutable_worldmodel();
        world.set_day(10);
        world.set_isnewweathertype(c.newWeather);
        world.set_curworldtemperature(c.temperature);
        Player().set_isoveresaygame(c.hardMode);
        ASSERT_TRUE(Data().FlushSaveData());

        for (const int load : {1, 2}) {
            SCOPED_TRACE(load == 1 ? "first load" : "second load");
            eng::Log::Capture log;
            Restart();
            EXPECT_EQ(Save().worldmodel().curworldtemperature(), c.expectedTemperature);
            EXPECT_TRUE(Save().worldmodel().isnewweathertype());
            EXPECT_EQ(Player().isoveresaygame(), c.expectedHardMode);
            EXPECT_EQ(Save().worldmodel().day(), 10);
            EXPECT_EQ(log.Count("旧版本且有存档"), load == 1 && !c.newWeather ? 1 : 0);
        }
    }
}

}  // namespace
