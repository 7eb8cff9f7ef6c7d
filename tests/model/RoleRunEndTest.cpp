/*
 * Pins down what happens to the role once a run has ended. The first test kills the role by
 * hunger, snapshots its serialized record and hidden values, then pushes a table of role
 * operations through the ended run and compares both snapshots afterwards. The second lets an item
 * card kill in the middle of its own effects and checks that the use stops there. Both also check
 * which endings were opened.
 */
#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "game/framework/EventCenter.h"
#include "tests/model/RoleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

class RoleRunEndTest : public RoleFixture {
protected:
    // The listener added by the second test captures locals of the test body by reference. It has
    // to go before another test raises ItemEffect, or the handler would touch variables that no
    // longer exist.
    void TearDown() override {
        EventCenter::RemoveAllListener(EventDef::ItemEffect);
        RoleFixture::TearDown();
    }
};

TEST_F(RoleRunEndTest, OnceARunHasEndedNoOperationChangesTheRoleOrOpensAnotherEnding) {
    SetNeeds(5, 50, 50, 50);
    Proxy().AddItem(102, 2);
    Proxy().AddTempStatus(10015);
    // Food 5 - 5 = 0 ends the run. The snapshots below are taken only after that, so they hold the
    // dead role's state and not the living one's.
    ASSERT_TRUE(Proxy().ChangeFood(-5));
    const std::string ended = RoleRecord().SerializeAsString();
    const std::map<RoleHiddenValue, float> values = Rules().RoleHiddenDic;
    PanelManager::Instance().RecordOpenRequests(true);

    struct Operation {
        // Doubles as the key of the expected log line, so it must match the name under which the
        // refused call is logged.
        const char* name;
        std::function<void()> run;
    };
    RoleProxy& role = Proxy();
    const RoleStatusSetting& fever = *DataManager::ReturnSettingByid<RoleStatusSetting>(10018);
    const Operation operations[] = {
        {"ChangeFood", [&] { EXPECT_TRUE(role.ChangeFood(-50)); }},
        {"ChangeWater", [&] { EXPECT_TRUE(role.ChangeWater(-50)); }},
        {"ChangeSan", [&] { EXPECT_TRUE(role.ChangeSan(10)); }},
        {"ChangeTemperature", [&] { EXPECT_TRUE(role.ChangeTemperature(-50)); }},
        {"ChangeHP", [&] { EXPECT_TRUE(role.ChangeHP(-50)); }},
        {"ChangeMoney", [&] { role.ChangeMoney(100); }},
        {"AddItem", [&] { role.AddItem(103, 1); }},
        {"RemoveItem", [&] { role.RemoveItem(102, 1); }},
        {"AddTempStatus", [&] { role.AddTempStatus(fever); role.AddTempStatus("劳累"); role.AddTempStatus(10001); }},
        {"RemoveTempStatus", [&] { role.RemoveTempStatus(10015); role.CureSick(10015); }},
        {"UpdateTempStatus", [&] { role.UpdateTempStatus(); }},
        {"RoleDataUpdate", [&] { EXPECT_FALSE(role.RoleDataUpdate()); }},
        {"Recovery", [&] { role.Recovery(); }},
        {"ReduceBargainRate", [&] { role.ReduceBargainRate(1); }},
        {"AssignmentValueByConfinement", [&] { role.AssignmentValueByConfinement(3); }},
        {"BeStolen", [&] { EXPECT_TRUE(role.BeStolen(1).empty()); }},
        {"Stole", [&] { EXPECT_TRUE(role.Stole(1).empty()); }},
        {"ExtraCard", [&] { EXPECT_TRUE(role.ExtraCard(1).empty()); }},
        {"Gift", [&] { EXPECT_TRUE(role.Gift(1).empty()); }},
        {"UseThisItem", [&] { EXPECT_FALSE(Item(102).UseThisItem(1)); }},
    };
    Script({});  // no draw may be made
    eng::Log::Capture log;
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        operation.run();
        operation.run();
        // Each entry runs twice but must log its refusal once. AddTempStatus makes three calls per
        // run, six in all, and still one line is expected.
        EXPECT_EQ(log.Count(std::string("忽略：") + operation.name), 1) << log.Text();
    }
    EXPECT_EQ(RoleRecord().SerializeAsString(), ended);
    EXPECT_EQ(Rules().RoleHiddenDic, values);
    EXPECT_TRUE(GameOvers().empty());

    NextRun();
    role.ChangeMoney(7);
    EXPECT_EQ(RoleRecord().money(), 7) << "the next run plays again";
}

// The game-over screen replaces the role record as it opens; the listener stands in for it, before
// any later effect of the card could reach the new record.
TEST_F(RoleRunEndTest, ACardThatKillsStopsAndLeavesTheNextRunsRecordsUntouched) {
    // Food 60 cannot cover the card's -100, so its first effect already kills while the money and
    // the status are still to come.
    SetNeeds(60, 50, 50, 50);
    RoleRecord().set_money(10);
    Proxy().AddItem(105, 2);
    int effects = 0;
    EventCenter::AddListener(EventDef::ItemEffect, EventCenter::Handler([&](const eng::Args&) {
        ++effects;
        if (Data().IsRunEnded()) *Data().saveData()->mutable_rolemodel() = ProtoBuf::RoleModel{};
    }));
    const float fever = Role(RoleHiddenValue::FeverRate);

    EXPECT_TRUE(Item(105).UseThisItem(1)) << "food -100, money +50, status 10015";
    EXPECT_EQ(effects, 1) << "the use stops at the kill";
    Proxy().RemoveItem(105, 1);  // what the home screen does after a use
    // A use that kills still returns true; a use begun after the end returns false and raises no
    // further effect.
    EXPECT_FALSE(Item(105).UseThisItem(1));
    EXPECT_EQ(effects, 1);

    const ProtoBuf::RoleData& role = RoleRecord();
    EXPECT_EQ(role.money(), 10);
    EXPECT_EQ(role.roletempstatuslist_size(), 0);
    ASSERT_EQ(role.bag_size(), 1);
    EXPECT_EQ(role.bag(0).itemcount(), 2);
    EXPECT_EQ(Role(RoleHiddenValue::FeverRate), fever) << "no status influence in force";
    EXPECT_EQ(GameOvers(), std::vector<GameOverType>{GameOverType::Ersi});
}

}  // namespace
