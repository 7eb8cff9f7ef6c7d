// The night and the morning by calls on an installed save, with scripted draws.
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/EventData.h"
#include "game/framework/GameOverType.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/WorldProxy.h"
#include "tests/model/NightFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Four = std::vector<float>;

// Reads the requests recorded since the fixture's SetUp switched recording on, in the order they
// were made, so a test can check both which ending came and that it came once.
std::vector<GameOverType> GameOvers() {
    std::vector<GameOverType> types;
    for (const PanelManager::OpenRequest& request : PanelManager::Instance().OpenRequests())
        if (request.name == "GameOverPanel") types.push_back(std::any_cast<GameOverType>(request.args.at(0)));
    return types;
}

// None of the four night statuses comes.
const std::deque<float> kNoNightStatus = {0.99f, 0.99f, 0.99f, 0.99f};

using NightTest = NightFixture;

TEST_F(NightTest, TheNightPaysEachNeedItsCostOrRevivesAndStopsWhereTheRunEnds) {
    // One row is one whole night: the state before it, then what Sleep must return, leave in the
    // save and put in the report.
    struct Case {
        const char* name;
        Four before;
        bool sleeps;       // 912
        int32_t revivals;
        int32_t money;     // with the health bonus on when not 0
        bool draws;        // the night statuses are drawn
        bool ended;
        std::vector<GameOverType> endings;
        Four after;
        // For a need that was paid this is the change; after a revival it is the level reached,
        // e.g. 30 for food that rose from 3. The need that ends the run shows 0, as do those after
        // it.
        Four shown;
        int32_t revivalsAfter;
        int32_t countdownAfter;  // the held 感染几率增加 (3 nights) counts down only on a whole night
    };
    // Needs are paid in the order food, water, sanity, warmth. An ordinary night gives 50 - 5 =
    // 45, 50 - 4 = 46, 50 - 2 + 3 = 51 and 50 - 1 = 49. With 4000 money the bonus is 4000 / 2000 =
    // 2, so the revived food ends at 30 + 2 = 32. Where a need runs out, the ones before it stay
    // paid and the ones after it keep their old value.
    const Case cases[] = {
        {"an ordinary night", {50, 50, 50, 50}, true, 0, 0, true, false, {}, {45, 46, 51, 49}, {-5, -4, 1, -1}, 0, 2},
        {"no sleep: sanity pays 904 alone", {50, 50, 50, 50}, false, 0, 0, true, false, {}, {45, 46, 48, 49}, {-5, -4, -2, -1}, 0, 2},
        {"food 3 with a revival left: every need at its base line", {3, 50, 50, 50}, true, 1, 0, false, false, {},
         {30, 20, 40, 10}, {30, 20, 40, 10}, 0, 2},
        {"the revival is foreseen without the health bonus, which still pays after it", {3, 50, 50, 50}, true, 1, 4000, false,
         false, {}, {32, 22, 42, 12}, {32, 22, 42, 12}, 0, 2},
        {"food 3 without revivals: the night stops at food", {3, 50, 50, 50}, true, 0, 0, false, true, {GameOverType::Ersi},
         {0, 50, 50, 50}, {0, 0, 0, 0}, 0, 3},
        {"water runs out after food was paid", {50, 4, 50, 50}, true, 0, 0, false, true, {GameOverType::Kesi}, {45, 0, 50, 50},
         {-5, 0, 0, 0}, 0, 3},
        {"sanity without sleep runs out third", {50, 50, 2, 50}, false, 0, 0, false, true, {GameOverType::Fafeng},
         {45, 46, 0, 50}, {-5, -4, 0, 0}, 0, 3},
        {"body warmth runs out last", {50, 50, 50, 1}, true, 0, 0, false, true, {GameOverType::Lengsi}, {45, 46, 51, 0},
         {-5, -4, 1, 0}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new save, since the night before changed needs, statuses and recorded
        // requests. The pair is called in this order so that the framework's own final TearDown
        // still matches the last SetUp.
        TearDown();
        SetUp();
        ProtoBuf::RoleData& role = Role();
        role.mutable_food()->set_value(c.before[0]);
        role.mutable_water()->set_value(c.before[1]);
        role.mutable_san()->set_value(c.before[2]);
        role.mutable_temperature()->set_value(c.before[3]);
        role.set_revivecount(c.revivals);
        role.set_money(c.money);
        // These overrides must follow SetUp, which loads the role values from the tables again.
        Value(RoleHiddenValue::WhetherSleep) = c.sleeps ? 1.f : 0.f;
        Value(RoleHiddenValue::JianKangXingYong) = c.money != 0 ? 1.f : 0.f;
        DataManager::RoleProxy->AddTempStatus("感染几率增加");
        // With an empty script a single draw fails the test, so the rows with draws off also prove
        // that a revival or an ending skips the night statuses.
        Script(c.draws ? kNoNightStatus : std::deque<float>{});

        NewDayInfo info;
        EXPECT_EQ(Data().Sleep(info), c.ended);
        EXPECT_EQ(Needs(), c.after);
        EXPECT_EQ(Shown(info), c.shown);
        EXPECT_EQ(GameOvers(), c.endings);
        EXPECT_EQ(Role().revivecount(), c.revivalsAfter);
        // Asserted rather than expected, because the next line indexes the list. It also shows
        // that no night status was added.
        ASSERT_EQ(Held(), std::vector<int32_t>{10023});
        EXPECT_EQ(Role().roletempstatuslist(0).continuetime(), c.countdownAfter);
    }
}

TEST_F(NightTest, WillDieForeseesTonightsCostsWithinTheNeedsRange) {
    // The forecast must agree with the night's arithmetic: a need that would land on 0 counts as
    // death. Food 6 - 5 = 1 lives and 5 - 5 = 0 dies; sanity 1 - 2 + 3 = 2 lives with sleep, while
    // 2 - 2 = 0 dies without it.
    struct Case {
        Four needs;
        bool sleeps;
        bool willDie;
    };
    const Case cases[] = {
        {{6, 50, 50, 50}, true, false}, {{5, 50, 50, 50}, true, true},  {{50, 4, 50, 50}, true, true},
        {{50, 50, 1, 50}, true, false}, {{50, 50, 2, 50}, false, true}, {{50, 50, 50, 1}, true, true},
    };
    for (const Case& c : cases) {
        // No fresh save is needed here, as every row sets all four needs and the sleep value
        // itself.
        ProtoBuf::RoleData& role = Role();
        role.mutable_food()->set_value(c.needs[0]);
        role.mutable_water()->set_value(c.needs[1]);
        role.mutable_san()->set_value(c.needs[2]);
        role.mutable_temperature()->set_value(c.needs[3]);
        Value(RoleHiddenValue::WhetherSleep) = c.sleeps ? 1.f : 0.f;
        EXPECT_EQ(Data().CheckIsWillDie(), c.willDie) << c.needs[0] << " " << c.needs[1] << " " << c.needs[2] << " " << c.needs[3];
    }
}

TEST_F(NightTest, TheHealthBonusMovesEveryNeedByMoneyOverTwoThousandAndCanEndTheNight) {
    struct Case {
        int32_t money;
        float food;
        bool ended;
        Four after;
        Four shown;
    };
    // The division drops the fraction toward zero: 4999 gives 2, 1999 gives 0 and -2500 gives -1,
    // not -2. In the last row water stays at 46 instead of 45, since the bonus reaches food first
    // and stops there, and the report keeps food's -5 without the fatal extra point.
    const Case cases[] = {
        {4999, 50, false, {47, 48, 53, 51}, {-3, -2, 3, 1}},
        {1999, 50, false, {45, 46, 51, 49}, {-5, -4, 1, -1}},
        {-2500, 50, false, {44, 45, 50, 48}, {-6, -5, 0, -2}},
        // Food is left at 1 by its cost; the bonus takes it to 0 and nothing after it happens.
        {-2500, 6, true, {0, 46, 51, 49}, {-5, -4, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        TearDown();
        SetUp();
        Role().set_money(c.money);
        Role().mutable_food()->set_value(c.food);
        Value(RoleHiddenValue::JianKangXingYong) = 1.f;
        DataManager::RoleProxy->AddTempStatus("感染几率增加");
        // The bonus comes before the status draws, so the night that it ends must draw nothing.
        Script(c.ended ? std::deque<float>{} : kNoNightStatus);

        NewDayInfo info;
        EXPECT_EQ(Data().Sleep(info), c.ended);
        EXPECT_EQ(Needs(), c.after);
        EXPECT_EQ(Shown(info), c.shown);
        EXPECT_EQ(GameOvers(), c.ended ? std::vector<GameOverType>{GameOverType::Ersi} : std::vector<GameOverType>{});
        EXPECT_EQ(Role().roletempstatuslist(0).continuetime(), c.ended ? 3 : 2) << "the countdown comes after the bonus";
    }
}

TEST_F(NightTest, NightStatusesComeOnTheirOwnDrawsStrictlyBelowTheirChances) {
    // fever 0.1, addiction 0.2, tiredness 0.4, insomnia 0.3, in that order.
    Script({0.05f, 0.2f, 0.39f, 0.9f});
    NewDayInfo info;
    EXPECT_FALSE(Data().Sleep(info));
    // 0.05 is below 0.1 and 0.39 below 0.4, so fever and tiredness come. A draw of 0.2 against a
    // chance of 0.2 is not below it, so addiction stays away, as does insomnia with 0.9 against
    // 0.3.
    EXPECT_EQ(Held(), (std::vector<int32_t>{10018, 10020}));
    // The food cost of -5 takes fever's -1 and tiredness's -3, giving -9 for the following night.
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::FoodDValue), -9.f) << "both statuses' influences are in force";
    EXPECT_EQ(Role().roletempstatuslist(0).continuetime(), 4) << "given after the countdown";
}

TEST_F(NightTest, TheMorningsMoneyIsInterestAndIncomeEachRoundedHalfToEven) {
    struct Case {
        int32_t money;
        bool interest;  // 926
        float cap;      // 955
        float income;   // 924
        int32_t paid;
    };
    // Interest is a tenth of the money, limited by the cap, and is rounded before the income is
    // added: 25 gives 2.5, so 2 + 10 = 12. A cap of 9.9 counts as 9, hence 19. With interest off
    // the cap plays no part, and the income alone is rounded, 10.5 to 10 and 11.5 to 12.
    const Case cases[] = {
        {25, true, 1000, 10, 12},   // 2.5 rounds to 2
        {35, true, 1000, 10, 14},   // 3.5 rounds to 4
        {100, true, 3, 10, 13},     // the cap
        {100, true, 9.9f, 10, 19},  // the cap is truncated
        {100, true, 10, 10, 20},    // a cap equal to the interest
        {100, false, 3, 10, 10},
        {0, false, 0, 10.5f, 10},
        {0, false, 0, 11.5f, 12},
    };
    for (const Case& c : cases) {
        Role().set_money(c.money);
        Value(RoleHiddenValue::WhetherInterest) = c.interest ? 1.f : 0.f;
        Value(RoleHiddenValue::InterestValue) = c.cap;
        Value(RoleHiddenValue::AmountOfMoneyPerDay) = c.income;
        // A morning without a redeal makes one index draw, for the crime tip, and no chance draws.
        Script({}, {0});
        NewDayInfo info;
        Data().NewDay(info);
        EXPECT_EQ(info.money, c.paid) << c.money << " " << c.cap << " " << c.income;
        EXPECT_EQ(Role().money(), c.money) << "the report pays, not the morning";
    }
}

TEST_F(NightTest, TheDailyPassDoublesTheMorningsFate) {
    for (const bool pass : {false, true}) {
        Data().saveData()->mutable_playermodel()->set_isbuyhappycard(pass);
        Script({}, {0});
        NewDayInfo info;
        Data().NewDay(info);
        EXPECT_FLOAT_EQ(info.fate, pass ? 1.f : 0.5f);
        // The morning only writes the fate into the report; the player's own count has not moved
        // yet.
        EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 0.f);
    }
}

TEST_F(NightTest, ABlessingPaysItsEndRewardOnceTheMorningAfterItsCountdownEnds) {
    // Blessing 1 has one night left and blessing 2 has two, so their end rewards fall on different
    // mornings and can be told apart in the money.
    ProtoBuf::HaxData& money = *Role().add_haxstatuslist();
    money.set_haxid(1);
    money.set_haxremaintime(1);
    ProtoBuf::HaxData& status = *Role().add_haxstatuslist();
    status.set_haxid(2);
    status.set_haxremaintime(2);

    const auto night = [this] {
        // One script serves both calls: the four chances are used up by Sleep and the single index
        // by NewDay.
        Script(kNoNightStatus, {0});
        NewDayInfo info;
        EXPECT_FALSE(Data().Sleep(info));
        Data().NewDay(info);
        return info;
    };
    NewDayInfo first = night();
    EXPECT_EQ(first.money, 10 + 50);
    // evtstatus turns to 1 once the end reward is paid. The blessing stays in the list, so this
    // mark is what tells a paid one from one still running.
    EXPECT_EQ(Role().haxstatuslist(0).evtstatus(), 1);
    EXPECT_EQ(Role().haxstatuslist(1).evtstatus(), 0);
    NewDayInfo second = night();
    EXPECT_EQ(second.money, 10 + 20) << "the first blessing paid once; the second's kind 3 is ignored";
    // The reward text "1:10028|-1:20|3:7" is read entry by entry: kind 1 gives the status, which
    // also appears in that morning's report, and kind -1 adds 20 to the income of 10.
    EXPECT_EQ(Held(), std::vector<int32_t>{10028});
    EXPECT_EQ(Ids(second.statusList), std::vector<int32_t>{10028});
    EXPECT_EQ(Role().haxstatuslist(1).evtstatus(), 1);
    // On the third morning both blessings are paid, leaving the bare income.
    EXPECT_EQ(night().money, 10);
}

TEST_F(NightTest, TheMorningReportShowsTheNewVisibleStatusesOnce) {
    DataManager::RoleProxy->AddTempStatus("劳累");
    DataManager::RoleProxy->AddTempStatus("感染几率增加");
    DataManager::RoleProxy->AddTempStatus("失眠");
    Script({}, {0});
    NewDayInfo info;
    // Stands for what the night would have filled in. NewDay has to add to the same info and pass
    // this value through to the panel.
    info.foodDvalue = -5;
    Data().NewDay(info);

    EXPECT_TRUE(info.isNewDay);
    EXPECT_EQ(Ids(info.statusList), (std::vector<int32_t>{10020, 10022}));
    // The new flag is already cleared on the copies in the report as well as on the role's own
    // statuses, checked below.
    for (const ProtoBuf::StatusData& shown : info.statusList) EXPECT_FALSE(shown.isnewstatus());
    EXPECT_EQ(info.crimeTips, std::optional<std::string>("偷窃"));
    EXPECT_FALSE(Role().roletempstatuslist(0).isnewstatus());
    EXPECT_TRUE(Role().roletempstatuslist(1).isnewstatus()) << "a status that is not shown stays new";

    // The panel receives its own NewDayInfo in the request, so the same content is checked there
    // and not only in the caller's object.
    const std::vector<NewDayInfo> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isNewDay);
    EXPECT_EQ(reports[0].money, 10);
    EXPECT_FLOAT_EQ(reports[0].fate, 0.5f);
    EXPECT_FLOAT_EQ(reports[0].foodDvalue, -5.f);
    EXPECT_EQ(Ids(reports[0].statusList), (std::vector<int32_t>{10020, 10022}));

    Script({}, {0});
    NewDayInfo next;
    Data().NewDay(next);
    // The visible statuses lost their new flag the first time, and the hidden one, though still
    // new, is left out again.
    EXPECT_TRUE(next.statusList.empty());
}

TEST_F(NightTest, OnAMondayTheRedealDrawsEverySrRAndACardAnewAndKeepsTheRest) {
    // Replaces the whole bag, so each part of the test starts from the same entries in the same
    // order.
    const auto bag = [this](std::vector<std::pair<int32_t, int32_t>> entries) {
        Role().clear_bag();
        for (const auto& [id, count] : entries) {
            ProtoBuf::ItemData& entry = *Role().add_bag();
            entry.set_id(id);
            entry.set_itemcount(count);
        }
    };
    const auto held = [this] {
        std::vector<std::pair<int32_t, int32_t>> entries;
        for (const ProtoBuf::ItemData& entry : Role().bag()) entries.emplace_back(entry.id(), entry.itemcount());
        return entries;
    };
    // The bag holds one SSR entry and one B entry, which must keep id and count, around two SR
    // cards and one R card, which are drawn again.
    const std::vector<std::pair<int32_t, int32_t>> before = {{101, 3}, {104, 1}, {107, 1}, {103, 1}, {114, 2}};

    Value(WorldHiddenValue::Pandora) = 1.f;
    World().set_date(1);
    bag(before);
    // SR list index 0 (104) and 5 (113), R list index 2 (109), then the crime tip.
    Script({}, {0, 5, 2, 0});
    NewDayInfo info;
    Data().NewDay(info);
    // New cards take the place of the old ones within their own class: 104 happens to draw itself,
    // 107 becomes 113 and 103 becomes 109.
    EXPECT_EQ(held(), (std::vector<std::pair<int32_t, int32_t>>{{101, 3}, {104, 1}, {113, 1}, {109, 1}, {114, 2}}));

    // The redeal needs both the Pandora value and weekday 1. Each pair here lacks one of them, and
    // with only the crime tip's index scripted, a redeal would run out of draws as well as change
    // the bag.
    for (const auto& [pandora, weekday] : {std::pair{1.f, 2}, std::pair{0.f, 1}}) {
        Value(WorldHiddenValue::Pandora) = pandora;
        World().set_date(weekday);
        bag(before);
        Script({}, {0});
        Data().NewDay(info);
        EXPECT_EQ(held(), before) << pandora << " " << weekday;
    }
}

TEST_F(NightTest, AConfinementPassesTheDaysInTheDarkAndOpensItsOwnReportUnderTheCurtain) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        // TearDown also removes the curtain listener of the round before, which holds a reference
        // to a vector that died with that round.
        TearDown();
        SetUp();
        std::vector<EventCenter::Callback> curtain;
        // The listener stores the callbacks instead of running them, which lets the test look at
        // the state before the curtain and after it separately.
        EventCenter::AddListener(EventDef::MaskPanelUseToConfinement, [&curtain](const eng::Args& args) {
            for (const std::any& slot : args) curtain.push_back(std::any_cast<EventCenter::Callback>(slot));
        });
        World().set_nextweekweather(1);
        const float coldBefore = Value(RoleHiddenValue::TemperatureDValue);

        Data().Confinement(3, refused);
        // The needs are set to 10 outright, not charged three nights' costs; food alone would
        // otherwise have lost 15 from 50.
        EXPECT_EQ(Needs(), (Four{10, 10, 10, 10}));
        EXPECT_EQ(Held(), (std::vector<int32_t>{10018, 10022}));
        // Three days move day 10 to 13 and weekday 3 to 6.
        EXPECT_EQ(World().day(), 13);
        EXPECT_EQ(World().date(), 6);
        EXPECT_EQ(World().curworldtemperature(), 3) << "three days' cooling (701 = -1)";
        // Refusing costs the warden's favour 3, from 5 to 2, at once; only the popup about it
        // waits for the curtain.
        EXPECT_EQ(DataManager::WorldProxy->GetNpc(NPCType::Boss)->Like(), refused ? 2 : 5);
        ASSERT_EQ(curtain.size(), 1u);
        EXPECT_TRUE(Reports().empty()) << "the report waits for the curtain";
        EXPECT_EQ(World().weather(), 0);

        // Running the stored callback does the second half: the favour popup if refused, the
        // change of weather and the report.
        curtain[0]();
        const std::vector<eng::Args> popups = Requests("EventHappenPanel");
        if (refused) {
            ASSERT_EQ(popups.size(), 1u);
            const EventData& event = std::any_cast<const EventData&>(popups[0].at(0));
            EXPECT_EQ(event.content, "典狱长好感度变化");
            ASSERT_NE(event.effectDic.Find("like"), nullptr);
            EXPECT_EQ(*event.effectDic.Find("like"), "-3");
        } else {
            EXPECT_TRUE(popups.empty());
        }
        EXPECT_EQ(World().weather(), 1);
        // The sun's +2 is taken back and the light snow's -3 put in its place, 5 colder in total.
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::TemperatureDValue), coldBefore - 2.f - 3.f);
        const std::vector<NewDayInfo> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        // This report is not a morning's: it pays neither money nor fate but still lists the two
        // statuses given.
        EXPECT_FALSE(reports[0].isNewDay);
        EXPECT_EQ(reports[0].money, 0);
        EXPECT_FLOAT_EQ(reports[0].fate, 0.f);
        EXPECT_EQ(Ids(reports[0].statusList), (std::vector<int32_t>{10018, 10022}));
    }
}

TEST_F(NightTest, AfterTheRunHasEndedTheNightAndTheMorningDoNothing) {
    // Food at 50 drops past its end, which ends the run outside any night.
    DataManager::RoleProxy->ChangeFood(-100);
    ASSERT_TRUE(Data().IsRunEnded());
    PanelManager::Instance().RecordOpenRequests(true);
    // Comparing the whole serialized save catches a change in any field, not just in the needs or
    // the day.
    const std::string before = Data().saveData()->SerializeAsString();
    std::vector<EventCenter::Callback> curtain;
    EventCenter::AddListener(EventDef::MaskPanelUseToConfinement, [&curtain](const eng::Args&) { curtain.emplace_back(); });
    // Both lists are empty, so even a draw whose result went unused would fail the test.
    Script({}, {});

    NewDayInfo info;
    // Sleep still answers true, so a caller learns that the run is over although nothing was done.
    EXPECT_TRUE(Data().Sleep(info));
    Data().NewDay(info);
    Data().Pandora();
    Data().Confinement(3, true);
    EXPECT_EQ(Data().saveData()->SerializeAsString(), before);
    EXPECT_TRUE(PanelManager::Instance().OpenRequests().empty());
    EXPECT_TRUE(curtain.empty());
}

}  // namespace
