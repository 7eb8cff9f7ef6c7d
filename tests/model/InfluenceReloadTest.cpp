// A save reloaded from its file and rebuilt holds the live run's rule engine: every hidden value
// and every item delta, within float rounding.
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/model/NewDayInfo.h"
#include "tests/data/ShippedSaveFixture.h"
#include "tests/model/InfluenceSnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Applying and reversing in 32-bit floats leaves differences of about 1e-8.
constexpr float kRounding = 1e-5f;

class InfluenceReloadTest : public ShippedSaveFixture {
protected:
    void TearDown() override {
        GameRandom::SetSeed(1);
        ShippedSaveFixture::TearDown();
    }

    ProtoBuf::RoleData& Role() { return *Save().mutable_rolemodel()->mutable_role(); }
    ProtoBuf::WorldModel& World() { return *Save().mutable_worldmodel(); }

    // A blessing chosen as the blessing choice takes it: held, counting down, its reward in force.
    void Choose(int32_t id) {
        const HaxSetting& row = *DataManager::ReturnSettingByid<HaxSetting>(id);
        ProtoBuf::HaxData& hax = *Role().add_haxstatuslist();
        hax.set_haxid(id);
        hax.set_haxremaintime(std::stoi(*row.continueTime));
        DataManager::DymanicProxy->AddInfluence(row.statusReward, 1, false);
    }

    // What the home screen does for a night: the night, the calendar, the characters, the morning,
    // and the morning report's payment. The needs are kept up first, as cards would.
    void Night() {
        RoleProxy& role = *DataManager::RoleProxy;
        role.ChangeFood(70 - role.Food());
        role.ChangeWater(70 - role.Water());
        role.ChangeSan(70 - role.San());
        role.ChangeTemperature(70 - role.Temperture());
        NewDayInfo info;
        ASSERT_FALSE(Data().Sleep(info));
        DataManager::WorldProxy->DateUpdate(1);
        DataManager::WorldProxy->NpcStautsRecovery();
        Data().NewDay(info);
        role.ChangeMoney(info.money);
        DataManager::PlayerProxy->ChangeFate(info.fate);
    }
};

TEST_F(InfluenceReloadTest, FourteenNightsWithStatusesWeatherAndTalentsReloadToTheSameRuleEngine) {
    GameRandom::SetSeed(20);
    ASSERT_TRUE(Data().InitialData());
    Player().set_isbuyhappycard(true);
    Player().mutable_fatedata()->mutable_joblist(1)->set_unlockcount(3);  // job 1002 at three levels
    for (const auto& [upgrade, level] : {std::pair{1, 7}, std::pair{2, 5}, std::pair{5, 2}, std::pair{12, 3}, std::pair{19, 4}}) {
        ProtoBuf::ItemTreeData& owned = *Player().mutable_fatedata()->add_itemtreelist();
        owned.set_itemtreeid(upgrade);
        owned.set_levelupcount(level);  // 7 is above upgrade 1's top of 5
    }
    // The hard mode; two good talents (a draw weight, every card's worth) and two bad ones (fever, worth).
    Data().NewGame(1002, {2006, 2010, 2108, 2110}, 1);
    // Worth, health bonus, a reward after 7 nights, interest, the Monday re-deal.
    for (const int32_t blessing : {16, 30, 12, 31, 33}) Choose(blessing);
    for (const int32_t card : {104, 107, 103, 102, 114}) DataManager::RoleProxy->AddItem(card, 2);

    for (int night = 1; night <= 14; ++night) {
        SCOPED_TRACE(night);
        RoleProxy& role = *DataManager::RoleProxy;
        if (night == 2) role.AddTempStatus("斗志昂扬");
        if (night == 5) {
            role.AddTempStatus("感染几率增加");
            role.AddTempStatus("感染几率增加");
        }
        if (night == 8) role.AddTempStatus("感染");
        if (night == 11) role.CureSick(10015);
        // The weather drawn on the Sundays (days 5 and 12) comes on the Mondays after.
        if (World().day() == 5) World().set_nextweekweather(2);
        if (World().day() == 12) World().set_nextweekweather(3);
        Night();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(World().day(), 15);
    ASSERT_EQ(World().weather(), 3);
    ASSERT_GE(Role().roletempstatuslist_size(), 3) << Role().DebugString();
    const InfluenceSnapshot live = InfluenceSnapshot::Of(*DataManager::DymanicProxy);

    ASSERT_TRUE(Data().FlushSaveData());
    Restart();
    EXPECT_EQ(InfluenceSnapshot::Of(*DataManager::DymanicProxy).Differences(live, kRounding), std::vector<std::string>{});
}

}  // namespace
