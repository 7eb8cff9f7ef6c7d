/*
 * Exercises the role's four needs, the statuses they earn and the nightly and daily updates. A
 * need is set in the record, a proxy call changes or judges it, and the test reads back the value,
 * the held statuses, the hidden values their influences alter and any game-over request.
 * RoleDataUpdate judges needs and counts down blessings, while UpdateTempStatus separately counts
 * down statuses. An ended run stays marked, so NextRun has to come before the next case that may
 * end one.
 */
#include "engine/core/Log.h"
#include "tests/model/RoleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using RoleNeedsTest = RoleFixture;

enum class NeedKind { Food, Water, San, Temperature };

// Gives the need's entry in the record for direct writes, which bypass the clamping and game-over
// checks of the Change methods.
ProtoBuf::AttributeData& NeedOf(ProtoBuf::RoleData& role, NeedKind need) {
    switch (need) {
        case NeedKind::Food: return *role.mutable_food();
        case NeedKind::Water: return *role.mutable_water();
        case NeedKind::San: return *role.mutable_san();
        case NeedKind::Temperature: return *role.mutable_temperature();
    }
    return *role.mutable_food();
}

// Forwards to the proxy method of the need; true means the change ended the run.
bool Change(RoleProxy& role, NeedKind need, float value) {
    switch (need) {
        case NeedKind::Food: return role.ChangeFood(value);
        case NeedKind::Water: return role.ChangeWater(value);
        case NeedKind::San: return role.ChangeSan(value);
        case NeedKind::Temperature: return role.ChangeTemperature(value);
    }
    return false;
}

TEST_F(RoleNeedsTest, ANeedChangeIsClampedAndEndsTheRunAtZero) {
    struct Case {
        NeedKind need;
        float start, change;
        bool riot;
        float value;
        std::optional<GameOverType> ending;
        const char* logged;  // the error line of the death, or null
    };
    // 5 - 8 is held at 0 and 98 + 10 at 100. Food or temperature at 0 during a riot gives the
    // riot's ending with no death line. A need left above 0, such as 0.25, does not end the run,
    // and one that starts at 0 may recover, as the value is judged after the change.
    const Case cases[] = {
        {NeedKind::Food, 5, -8, false, 0, GameOverType::Ersi, "饿死"},
        {NeedKind::Food, 5, -8, true, 0, GameOverType::HardGangsFaild2, nullptr},
        {NeedKind::Water, 98, 10, false, 100, std::nullopt, nullptr},
        {NeedKind::Water, 10, -10, false, 0, GameOverType::Kesi, "渴死"},
        {NeedKind::San, 1, -1, false, 0, GameOverType::Fafeng, "发疯"},
        {NeedKind::Temperature, 50, -60, true, 0, GameOverType::HardGangsFaild2, nullptr},
        {NeedKind::Temperature, 50, -60, false, 0, GameOverType::Lengsi, "冷死"},
        {NeedKind::Temperature, 0.5f, -0.25f, false, 0.25f, std::nullopt, nullptr},
        {NeedKind::San, 0, 20, false, 20, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "need " << static_cast<int>(c.need) << " start " << c.start << " change "
                                        << c.change << " riot " << c.riot);
        // Clears the ended mark and the recorded requests of the case before, which would
        // otherwise count towards this one.
        NextRun();
        Data().saveData()->mutable_worldmodel()->set_isinbaodong(c.riot);
        NeedOf(RoleRecord(), c.need).set_value(c.start);
        eng::Log::Capture log;

        const bool ended = Change(Proxy(), c.need, c.change);

        EXPECT_EQ(NeedOf(RoleRecord(), c.need).value(), c.value);
        EXPECT_EQ(ended, c.ending.has_value());
        EXPECT_EQ(Data().IsRunEnded(), c.ending.has_value());
        EXPECT_EQ(GameOvers(), c.ending ? std::vector<GameOverType>{*c.ending} : std::vector<GameOverType>{});
        // All four lines are looked for, so a wrong or second death line fails too. The test for
        // null comes first, as a string_view must not be built from a null pointer.
        for (const char* death : {"饿死", "渴死", "发疯", "冷死"})
            EXPECT_EQ(log.Count(death) > 0, c.logged && std::string_view(death) == c.logged) << death;
    }
}

TEST_F(RoleNeedsTest, BeatingsCountFromTheTenthAndABeatingToZeroIsItsOwnEnding) {
    ProtoBuf::AchieveData& achievement = *Data().saveData()->mutable_playermodel()->mutable_achievelist(0);
    SetNeeds(100, 50, 50, 50);
    // A beating is taken from food: 100 - 9 leaves 91, far from an ending.
    for (int beating = 1; beating <= 9; ++beating) EXPECT_FALSE(Proxy().ChangeHP(-1));
    EXPECT_EQ(achievement.count(), 0) << "nine beatings do not count";
    EXPECT_FALSE(Proxy().ChangeHP(-1));
    EXPECT_EQ(achievement.count(), 1) << "the tenth counts";
    // The flag allows one count per run. Only it is cleared, not the beating total, so the
    // eleventh beating counts at once.
    achievement.set_thisgamecomplete(false);  // as in the next run
    EXPECT_FALSE(Proxy().ChangeHP(-1));
    EXPECT_EQ(achievement.count(), 2) << "and every later one";
    EXPECT_EQ(RoleRecord().totalbehittimes(), 11);
    EXPECT_EQ(RoleRecord().food().value(), 89.f);
    EXPECT_TRUE(GameOvers().empty());

    for (const bool riot : {false, true}) {
        SCOPED_TRACE(riot);
        NextRun();
        Data().saveData()->mutable_worldmodel()->set_isinbaodong(riot);
        RoleRecord().mutable_food()->set_value(15);
        eng::Log::Capture log;
        // 15 - 20 is held at 0. The cause decides the ending: the same empty food reached by
        // ChangeFood would be Ersi outside a riot.
        EXPECT_TRUE(Proxy().ChangeHP(-20));
        EXPECT_EQ(RoleRecord().food().value(), 0.f);
        EXPECT_EQ(GameOvers(), std::vector<GameOverType>{riot ? GameOverType::HardGangsFaild2 : GameOverType::BeiDasi});
        EXPECT_EQ(log.Contains("被打死"), !riot);
        EXPECT_FALSE(log.Contains("饿死")) << "a beating is not starving";
    }
}

TEST_F(RoleNeedsTest, EachNeedIsJudgedAgainstItsOwnLines) {
    struct Case {
        NeedKind need;
        float value;
        int32_t state;
    };
    // A value on a line belongs to the state above it: food 30 is already 1 and 80 already 2.
    const Case cases[] = {
        {NeedKind::Food, 29.9f, 0}, {NeedKind::Food, 30, 1}, {NeedKind::Food, 79.9f, 1}, {NeedKind::Food, 80, 2},
        {NeedKind::Water, 19.9f, 0}, {NeedKind::Water, 20, 1}, {NeedKind::Water, 70, 2},
        {NeedKind::San, 39.9f, 0}, {NeedKind::San, 40, 1}, {NeedKind::San, 90, 2},
        {NeedKind::Temperature, 9.9f, 0}, {NeedKind::Temperature, 10, 1}, {NeedKind::Temperature, 60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "need " << static_cast<int>(c.need) << " value " << c.value);
        // 50 lies between the lines of all four needs, so the other three stay in state 1.
        SetNeeds(50, 50, 50, 50);
        for (NeedKind need : {NeedKind::Food, NeedKind::Water, NeedKind::San, NeedKind::Temperature}) {
            NeedOf(RoleRecord(), need).set_statustype(9);  // no state: every need starts anew
            // A changed state must restart the count at 1; a mere increment would give 6.
            NeedOf(RoleRecord(), need).set_continuetime(5);
        }
        NeedOf(RoleRecord(), c.need).set_value(c.value);

        EXPECT_FALSE(Proxy().RoleDataUpdate());
        const ProtoBuf::AttributeData& judged = NeedOf(RoleRecord(), c.need);
        EXPECT_EQ(judged.statustype(), c.state);
        EXPECT_EQ(judged.continuetime(), 1);
        Proxy().RoleDataUpdate();
        EXPECT_EQ(judged.continuetime(), 2) << "the same state a second night";
    }
}

TEST_F(RoleNeedsTest, ANeedsStateEarnsItsStatusesOnceAndTheOppositeStatePushesThemOut) {
    SetNeeds(20, 50, 50, 50);  // food low
    Proxy().RoleDataUpdate();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10001}));
    Proxy().RoleDataUpdate();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10001})) << "not given twice while held";
    Proxy().RoleDataUpdate();
    EXPECT_EQ(RoleRecord().food().continuetime(), 3);
    // 10002 asks for 3 nights in its condition2, and the count has just reached 3.
    EXPECT_EQ(Held(), (std::vector<int32_t>{10001, 10002})) << "the third low night";
    Proxy().RoleDataUpdate();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10001, 10002}));
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::OtherSanInfluenceValue), -3.f);
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.15f);

    // Food 85 earns 10004, which pushes out both: 904 ends at 0 + 2 instead of -3 + 2, and 906
    // falls from 0.15 to 0.1.
    RoleRecord().mutable_food()->set_value(85);  // high
    Proxy().RoleDataUpdate();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10004}));
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::OtherSanInfluenceValue), 2.f) << "the pushed-out statuses' influences are gone";
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.1f);
}

TEST_F(RoleNeedsTest, StatusesAreGivenRepeatedAndTakenWithTheirInfluencesInForceExactlyWhileHeld) {
    Proxy().AddTempStatus(10015);
    Proxy().AddTempStatus(10015);
    ASSERT_EQ(Held(), (std::vector<int32_t>{10015, 10015})) << "repeatable";
    // Each instance applies its influence: 0.1 + 0.05 + 0.05.
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.2f);
    const ProtoBuf::StatusData& first = RoleRecord().roletempstatuslist(0);
    EXPECT_EQ(first.continuetime(), 3);
    EXPECT_FALSE(first.isavailable());
    EXPECT_TRUE(first.isnewstatus());

    RoleRecord().mutable_roletempstatuslist(0)->set_continuetime(7);  // tells the instances apart
    Proxy().RemoveTempStatus(10015);
    ASSERT_EQ(Held(), (std::vector<int32_t>{10015}));
    EXPECT_EQ(RoleRecord().roletempstatuslist(0).continuetime(), 7) << "the later instance goes";
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.15f);

    Proxy().AddTempStatus("发烧");
    Proxy().AddTempStatus("发烧");
    EXPECT_EQ(Held(), (std::vector<int32_t>{10018})) << "held once; it pushed out 感染";
    // -5 - 1; a second application would give -7.
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FoodDValue), -6.f) << "applied once";
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.1f);
    EXPECT_TRUE(Proxy().CheckIsStatusExist("发烧"));
    EXPECT_FALSE(Proxy().CheckIsStatusExist("感染"));

    Proxy().CureSick(10018);
    // CureSick has already reversed the -1; reversing it again would give -4.
    Proxy().RemoveTempStatus(10018);  // not held: nothing more
    EXPECT_TRUE(Held().empty());
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FoodDValue), -5.f);
}

TEST_F(RoleNeedsTest, APushedOutStatusGoesWithEveryInstanceLoggedByNameAndIdOnly) {
    const RoleStatusSetting& fever = *DataManager::ReturnSettingByid<RoleStatusSetting>(10018);
    // The three ways to give a status, by row, name and id, must all push out the same instances;
    // only the one by row logs no line with the id.
    const std::function<void()> gives[] = {[&] { Proxy().AddTempStatus(fever); }, [&] { Proxy().AddTempStatus("发烧"); },
                                           [&] { Proxy().AddTempStatus(10018); }};
    for (size_t form = 0; form < std::size(gives); ++form) {
        SCOPED_TRACE(form);
        RoleRecord().clear_roletempstatuslist();
        // Emptying the list directly reverses no influence, so the applied values are cleared as
        // well; otherwise 发烧 of the form before would still count.
        Rules().ClearDicInfo();
        // Three instances raise the rate to 0.25, so all three have to be reversed to reach 0.1
        // again.
        for (int i = 0; i < 3; ++i) Proxy().AddTempStatus(10015);
        eng::Log::Capture log;
        gives[form]();
        EXPECT_EQ(Held(), (std::vector<int32_t>{10018}));
        EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.1f) << "each instance's influence reversed";
        EXPECT_EQ(log.Count("删除冲突天赋10015"), form == 0 ? 0 : 3);
    }
}

TEST_F(RoleNeedsTest, StatusesCountDownByNightAndGoWithTheirInfluence) {
    Proxy().AddTempStatus("劳累");   // 2 nights
    Proxy().AddTempStatus(10004);    // for ever
    Proxy().AddTempStatus(10015);    // 3 nights
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FoodDValue), -8.f);

    Proxy().UpdateTempStatus();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10020, 10004, 10015}));
    EXPECT_EQ(RoleRecord().roletempstatuslist(0).continuetime(), 1);
    // 劳累 runs from 2 to 0 and goes in the same call, giving back its -3.
    Proxy().UpdateTempStatus();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10004, 10015}));
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FoodDValue), -5.f);
    Proxy().UpdateTempStatus();
    EXPECT_EQ(Held(), (std::vector<int32_t>{10004}));
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.1f);
    // -1 is left as it is, so it never reaches the 0 that ends a status.
    EXPECT_EQ(RoleRecord().roletempstatuslist(0).continuetime(), -1);
}

TEST_F(RoleNeedsTest, AnUnknownStatusIsNotGiven) {
    eng::Log::Capture log;
    Proxy().AddTempStatus("没有这个状态");
    Proxy().AddTempStatus(99999);
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(log.Contains("没有这个状态"));
    EXPECT_TRUE(log.Contains("99999"));
    EXPECT_FALSE(Proxy().CheckIsStatusExist("没有这个状态"));
}

TEST_F(RoleNeedsTest, BlessingsCountDownUntilTheirEndRewardIsDue) {
    struct Case {
        int32_t remain, state;
        int32_t remainAfter, stateAfter;
    };
    // Only state 0 counts down. Going from 1 to 0 sets state 2, reward due; -1 is without end, and
    // states 1 and 2 keep their time.
    const Case cases[] = {{2, 0, 1, 0}, {1, 0, 0, 2}, {-1, 0, -1, 0}, {3, 1, 3, 1}, {1, 2, 1, 2}};
    auto& blessings = *RoleRecord().mutable_haxstatuslist();
    // Blessings are added in case order, so index i below is the same case in both lists.
    for (const Case& c : cases) {
        ProtoBuf::HaxData& hax = *blessings.Add();
        hax.set_haxremaintime(c.remain);
        hax.set_evtstatus(c.state);
    }
    Proxy().RoleDataUpdate();
    for (int i = 0; i < blessings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blessings.Get(i).haxremaintime(), cases[i].remainAfter);
        EXPECT_EQ(blessings.Get(i).evtstatus(), cases[i].stateAfter);
    }
}

TEST_F(RoleNeedsTest, TheDailyResetAndConfinement) {
    ProtoBuf::RoleData& role = RoleRecord();
    role.set_perdaytendrawtimes(2);
    role.set_perdayonedrawtimes(3);
    role.set_istodaygoout(true);
    Proxy().Recovery();
    EXPECT_EQ(role.dynamicvalue().bargainrate(), 1.5f);
    EXPECT_EQ(role.dynamicvalue().thieftipetimes(), 2) << "truncated";
    EXPECT_EQ(role.perdaytendrawtimes(), 0);
    EXPECT_EQ(role.perdayonedrawtimes(), 0);
    // The two theft marks are reset to true, unlike the draw counts, which return to 0.
    EXPECT_TRUE(role.perdaystolentimes());
    EXPECT_TRUE(role.perdaybestolentimes());
    EXPECT_FALSE(role.istodaygoout());
    Proxy().ReduceBargainRate(0.5f);
    EXPECT_EQ(role.dynamicvalue().bargainrate(), 1.f);

    // The starts lie on both sides of 10 to show that confinement sets the needs rather than
    // lowering them: water rises from 5.
    SetNeeds(90, 5, 70, 40);
    Proxy().AssignmentValueByConfinement(3);
    Proxy().AssignmentValueByConfinement(2);
    EXPECT_EQ(Proxy().Food(), 10.f);
    EXPECT_EQ(Proxy().Water(), 10.f);
    EXPECT_EQ(Proxy().San(), 10.f);
    EXPECT_EQ(Proxy().Temperture(), 10.f);
    EXPECT_EQ(Held(), (std::vector<int32_t>{10018, 10022})) << "each once";
}

}  // namespace
