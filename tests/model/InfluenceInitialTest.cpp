// A run's lasting influences put into a freshly built rule engine, in their fixed order.
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"

#include <gtest/gtest.h>

namespace {

// Every source changes the daily income 924 (10 in the table) by an operator of its own, so
// only the fixed order gives the expected value; items change item 101's worth.
class InfluenceInitialTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The tables are written before InitialData, which builds the rule engine from them. The
        // income therefore starts at this row's 10, and item 101 at a worth of 100.
        WriteTable("RoleHiddenValueSetting", R"([{"id":"924","hiddenValue":"10"}])");
        WriteTable("ItemSetting", R"([{"id":"101","itemType":"1","classis":"SSR","worth":"100"}])");
        // No weather is set on the save, and the expected doubling comes from this row with id 0.
        WriteTable("WeatherSetting", R"([{"id":"0","weatherName":"晴天","influence":"0:924:0:*2|1:101:2:+3"}])");
        // The empty entry between the two bars of mode 1 changes no value: +1 and *5 both still
        // act.
        WriteTable("GameModelSetting", R"([{"id":"0","influence":"0:924:0:+1000"},{"id":"1","influence":"0:924:0:+1||0:924:0:*5"}])");
        // Each entry between bars belongs to one job level. With an unlock count of 2, *3 and +100
        // act and +1000 stays out.
        WriteTable("JobSetting", R"([{"id":"1001","jobInfluence":"0:924:0:*3|0:924:0:+100|0:924:0:+1000"}])");
        WriteTable("TalentSetting", R"([{"id":"2001","influence":"0:924:0:-4"},{"id":"2002","influence":"1:101:2:+1"}])");
        WriteTable("ItemTreeSetting", R"([{"id":"1","influence":"1:101:2:+2","hiddenInfluence":"0:924:0:+5","maxCount":"3"}])");
        WriteTable("RoleStatusSetting", R"([{"id":"10001","statusName":"饥饿","influence":"0:924:0:/2","continueTime":"-1"}])");
        WriteTable("HaxSetting", R"([{"id":"1","statusReward":"0:924:0:+0.5"}])");
        ASSERT_TRUE(Data().InitialData());

        // These edits only fill the save record. The engine's values stay at the table's numbers
        // until a test calls InfluenceInitial.
        ProtoBuf::RoleData& role = *Data().saveData()->mutable_rolemodel()->mutable_role();
        role.set_thisgamemodel(1);
        role.mutable_curjob()->set_jobid(1001);
        role.mutable_curjob()->set_unlockcount(2);
        role.add_talentlist(2001);
        role.add_talentlist(2002);
        role.add_roletempstatuslist()->set_id(10001);
        role.add_haxstatuslist()->set_haxid(1);
        Data().saveData()->mutable_playermodel()->set_isbuyhappycard(true);  // its influence changes nothing
        ProtoBuf::ItemTreeData& upgrade = *Data().saveData()->mutable_worldmodel()->add_curitemtreelist();
        upgrade.set_itemtreeid(1);
        upgrade.set_levelupcount(7);
    }

    static float Income() { return DataManager::DymanicProxy->RoleHiddenDic.at(RoleHiddenValue::AmountOfMoneyPerDay); }
    static const ItemProxy& SSR() { return *DataManager::DymanicProxy->Item(101); }
    ProtoBuf::RoleData& Role() { return *Data().saveData()->mutable_rolemodel()->mutable_role(); }
};

TEST_F(InfluenceInitialTest, WeatherModeJobTalentsUpgradesStatusesAndBlessingsComeInThatOrder) {
    // Step by step: weather 20, mode 21 then 105, job 315 then 415, talent 411, upgrade 426,
    // status 213, blessing 213.5.
    Data().InfluenceInitial(true);
    // ((((10 x 2 + 1) x 5) x 3 + 100 - 4 + 5 x 3) / 2) + 0.5
    EXPECT_FLOAT_EQ(Income(), 213.5f);
    EXPECT_FLOAT_EQ(SSR().weatherInfluWorth, 3.f) << "the weather's worth change goes to the weather's delta";
    // The level has to be lowered from 7 to 3 before the upgrade is applied; seven levels would
    // give 1 + 14 = 15 instead of 7.
    EXPECT_FLOAT_EQ(SSR().influWorth, 1.f + 2.f * 3) << "the talent once, the upgrade once per level";
    EXPECT_EQ(Data().saveData()->worldmodel().curitemtreelist(0).levelupcount(), 3) << "lowered to the upgrade's top";
}

TEST_F(InfluenceInitialTest, TheNormalModeAddsNothingAndAJobAboveItsLevelsGetsThemAll) {
    Role().set_thisgamemodel(0);
    // The job row has three entries, so level 5 applies those three and logs the excess.
    Role().mutable_curjob()->set_unlockcount(5);
    eng::Log::Capture log;
    Data().InfluenceInitial(true);
    EXPECT_FLOAT_EQ(Income(), ((10.f * 2 * 3 + 100 + 1000 - 4 + 5 * 3) / 2) + 0.5f);
    EXPECT_TRUE(log.Contains("职业1001的等级5超过其3级影响")) << log.Text();
}

TEST_F(InfluenceInitialTest, WithoutARunInProgressNothingIsApplied) {
    eng::Log::Capture log;
    Data().InfluenceInitial(false);
    EXPECT_FLOAT_EQ(Income(), 10.f);
    // Every worth change in these tables is positive, so a sum of 0 cannot hide two changes that
    // cancel out.
    EXPECT_FLOAT_EQ(SSR().influWorth + SSR().weatherInfluWorth, 0.f);
    EXPECT_EQ(log.Count("不进行初始化，应该是还未有新存档"), 1);
    // Lowering the level is part of the skipped work too, so the save keeps its 7.
    EXPECT_EQ(Data().saveData()->worldmodel().curitemtreelist(0).levelupcount(), 7);
}

}  // namespace
