// The records of a run: a fresh world and role replace the ended run's, the role with its reward
// ladder; the achievements forget what this run counted.
#include "engine/core/Log.h"
#include "game/data/GameRandom.h"
#include "game/framework/SettingConstant.h"
#include "game/model/ItemProxy.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/data/ShippedSaveFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class RunRecordSaveTest : public ShippedSaveFixture {
protected:
    void SetUp() override {
        ShippedSaveFixture::SetUp();
        ASSERT_TRUE(Data().InitialData());
    }
    void TearDown() override {
        SettingConstant::NewMousePanelDic.Clear();
        GameRandom::SetSeed(1);
        ShippedSaveFixture::TearDown();
    }

    ProtoBuf::WorldModel& World() { return *Save().mutable_worldmodel(); }
    ProtoBuf::RoleData& Role() { return *Save().mutable_rolemodel()->mutable_role(); }

    // A run in its third week: characters, passers, orders, a riot, a bag, statuses, blessings.
    void PlayARun() {
        World().set_day(17);
        World().set_date(5);
        World().set_weather(2);
        World().set_curworldtemperature(-17);
        World().add_npclist()->set_id(101);
        World().add_passerlist()->set_type(3);
        World().add_orderlist()->set_orderid(7);
        World().set_isinmarket(true);
        World().set_isinbaodong(true);
        World().set_gangsneedfatecount(9);
        World().mutable_thisweeknews()->add_thisweeknewslist()->set_newsid(4);
        Role().set_isnew(false);
        Role().set_money(350);
        Role().mutable_food()->set_value(40);
        Role().add_bag()->set_id(103);
        Role().add_roletempstatuslist()->set_id(10015);
        Role().add_haxstatuslist()->set_haxid(2);
        Role().add_curmousepanelinfolist()->set_gradeid(5);
        Role().set_totaldrawcardtime(44);
        Role().set_jijiubao(false);
    }
};

TEST_F(RunRecordSaveTest, AFreshWorldAndRoleAreTheNewSavesAndTheDailyPassChangesNoCard) {
    const ProtoBuf::WorldModel newWorld = Save().worldmodel();
    const ProtoBuf::RoleModel newRole = Save().rolemodel();
    for (const bool dailyPass : {false, true}) {
        SCOPED_TRACE(dailyPass ? "daily pass bought" : "no daily pass");
        Player().set_isbuyhappycard(dailyPass);
        PlayARun();
        const ItemProxy& ssr = *DataManager::DymanicProxy->Item(101);
        const std::array<float, 3> ssrBefore{ssr.ItemWorth(), ssr.drawProba, ssr.BuyPrice()};
        eng::Log::Capture log;

        Data().CreatNewWorldData();
        Data().CreatNewRoleData();

        EXPECT_TRUE(Same(Save().worldmodel(), newWorld)) << Save().worldmodel().DebugString();
        EXPECT_TRUE(Same(Save().rolemodel(), newRole)) << Save().rolemodel().DebugString();
        EXPECT_EQ(log.Count("删除畅玩卡"), dailyPass ? 1 : 0);
        // The pass's influence has no operator, so reversing it changes nothing.
        EXPECT_EQ((std::array<float, 3>{ssr.ItemWorth(), ssr.drawProba, ssr.BuyPrice()}), ssrBefore);
    }
}

TEST_F(RunRecordSaveTest, TheRewardLadderHasOneRungPerGradeWithItsGiftsDrawnOnce) {
    SettingConstant::NewMousePanelDic = {
        {0, "10:R&1|SSR&1"}, {1, "30:SR&2|Fate&5"}, {4, "40:B&5|X&1"}, {2, "-1"},
        {3, "60:Fate&1|R&2"}, {5, "70B&5|R&1"}, {6, "80:B&5"}, {7, "90|SR:B&5"}, {8, "-1:"}};
    // The draws: R picks its third card, SR its fifth, the second R its first.
    GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::deque<float>{}, std::deque<int32_t>{2, 4, 0}));
    eng::Log::Capture log;
    Data().CreatNewRoleData();

    struct Rung {
        int32_t grade, normalItem, adItem;
        bool operator==(const Rung&) const = default;
    };
    std::vector<Rung> rungs;
    for (const ProtoBuf::MouseRewardInfoData& rung : Role().curmousepanelinfolist()) {
        rungs.push_back({rung.gradeid(), rung.normalitem(), rung.aditem()});
        EXPECT_EQ(rung.normalgiftstatus(), -1);
        EXPECT_EQ(rung.adgiftstatus(), -1);
    }
    // In the dictionary's order; "-1" ends the ladder without a rung, an unknown token names no card.
    EXPECT_EQ(rungs, (std::vector<Rung>{{0, 109, 101}, {1, 112, -1}, {4, 114, 0}, {3, -1, 103}}));
    // A value without its ':' or its '|' gives no rung and one line each.
    for (const char* value : {"70B&5|R&1", "80:B&5", "90|SR:B&5", "-1:"})
        EXPECT_EQ(log.Count(value), 1) << value;
}

TEST_F(RunRecordSaveTest, ClearingThePlayersRunForgetsOnlyWhatThisRunCounted) {
    for (ProtoBuf::AchieveData& record : *Player().mutable_achievelist()) {
        record.set_thisgamecomplete(true);
        record.set_count(3);
        record.set_status(-1);
    }
    Player().set_fatecount(25);
    ProtoBuf::PlayerModel expected = Player();
    for (ProtoBuf::AchieveData& record : *expected.mutable_achievelist()) record.set_thisgamecomplete(false);

    Data().ClearPlayerData();
    EXPECT_TRUE(Same(Player(), expected));
}

}  // namespace
