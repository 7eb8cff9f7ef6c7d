/*
 * Tests how a run is decided at bedtime, from the offer of an ending plot to the ending that
 * opens. CheckPlot offers plots by mode and favour, confirming one stores a route in the role's
 * end status, and IsRoleClearance later reads that route with the mode, day, cards and favour to
 * end the run or let the night go on. Most tests are tables whose rows share one fixture, so each
 * row has to reset whatever the row before it left behind. The endings are compared as a list,
 * which catches a second opening as well as a wrong one.
 */
#include "tests/model/StorylineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Ints = std::vector<int32_t>;
using Endings = std::vector<GameOverType>;
constexpr GameModelType kNormal = GameModelType::普通模式, kHard = GameModelType::困难模式, kEndless = GameModelType::无尽模式,
                        kQuick = GameModelType::快速模式;

class RunEndingTest : public StorylineFixture {
protected:
    // The state the check reads, with the last day 60 and 30 SSR cards needed.
    struct State {
        // The cases fill this struct by position, so the field order is part of every table:
        // {kNormal, 2, 60, 0, 0, 1999, 100} is route 2, day 60, no SSR cards, no coal, money 1999
        // and the guard at 100. A field inserted in the middle would silently shift the rows.
        GameModelType mode = kNormal;
        // The end status: 0 is no route, 1 the gang boss, 2 the thief and 3 the warden in normal
        // mode; 4 the warden, 5 the riot and 6 the gambler in hard mode.
        int32_t route = 0;
        int32_t day = 30;
        int32_t ssr = 0, coal = 0, money = 0;
        int32_t guard = 0, thief = 0;
        int32_t thugTrades = 0;
        bool riot = false;
    };
    void Set(const State& s) {
        // Must come first: a new run drops the ending of the row before, which would otherwise
        // still count as ended in a row that expects the night to go on.
        NextRun();
        SetMode(s.mode);
        RoleRecord().set_endstatus(s.route);
        World().set_day(s.day);
        SetBag({});
        if (s.ssr > 0) SetBag({{101, s.ssr}});
        // Added beside the SSR cards rather than through SetBag, so a row can hold both, as the
        // hard one with 30 cards and 100 coal does.
        if (s.coal > 0) RoleRecord().add_bag()->CopyFrom(Entry(114, s.coal));
        RoleRecord().set_money(s.money);
        SetLike(NPCType::Business, s.guard);
        SetLike(NPCType::Thief, s.thief);
        World().set_tradewithgangsthugstimes(s.thugTrades);
        World().set_isinbaodong(s.riot);
    }
    static ProtoBuf::ItemData Entry(int32_t id, int32_t count) {
        ProtoBuf::ItemData entry;
        entry.set_id(id);
        entry.set_itemcount(count);
        return entry;
    }
};

// Every ending the check decides, and the nights it lets go on. The check runs before the
// night, so the last day (60) is lived in full and ends the run at its bedtime.
TEST_F(RunEndingTest, TheCheckEndsTheRunByModeRouteDayAndCards) {
    struct Case {
        const char* name;
        State state;
        // No value means that the night goes on: the check returns false, opens nothing and leaves
        // the run open.
        std::optional<GameOverType> ending;
    };
    using G = GameOverType;
    // Rows come in pairs on either side of a limit: coal 99 and 100, money 1999 and 2000, favour
    // 99 and 100, trades 4 and 5. The riot's route is judged from 10 days before the end, so day
    // 50 (60 - 50 = 10) can fail while day 49 goes on. The gambler forgives 20 missing cards: 10
    // held of 30 is enough, 9 is not.
    const Case cases[] = {
        {"normal: the SSR cards win on any day and route", {kNormal, 2, 5, 30}, G::Jiqi},
        {"normal: before the last day", {kNormal, 0, 59, 29}, std::nullopt},
        {"normal: the last day on no route", {kNormal, 0, 60}, G::BeiChusi},
        {"normal: the gang boss's route with 100 coal", {kNormal, 1, 60, 0, 100}, G::Gangs},
        {"normal: the gang boss's route with 99 coal", {kNormal, 1, 60, 0, 99}, G::GangsFaild},
        {"normal: the thief's route, money 1999", {kNormal, 2, 60, 0, 0, 1999, 100}, G::ThiefFaild},
        {"normal: the thief's route, the guard at 99", {kNormal, 2, 60, 0, 0, 2000, 99}, G::YueyuShibai},
        {"normal: the thief's route, the guard at 100", {kNormal, 2, 60, 0, 0, 2000, 100}, G::Thief},
        {"normal: the warden's route", {kNormal, 3, 60}, G::Boss},
        {"normal: a hard route at the end", {kNormal, 5, 60}, G::BeiChusi},
        {"hard, no route: the SSR cards", {kHard, 0, 5, 30}, G::Jiqi},
        {"hard, no route: the last day", {kHard, 0, 60}, G::BeiChusi},
        {"hard, no route: before it", {kHard, 0, 59}, std::nullopt},
        {"hard, a normal route never ends", {kHard, 1, 60, 30, 100}, std::nullopt},
        {"hard, the warden's route: 5 trades, the thief at 100", {kHard, 4, 60, 0, 0, 0, 0, 100, 5}, G::HardBoss},
        {"hard, the warden's route: 4 trades", {kHard, 4, 60, 0, 0, 0, 0, 100, 4}, G::HardBossFaild1},
        {"hard, the warden's route: the thief at 99", {kHard, 4, 60, 0, 0, 0, 0, 99, 5}, G::HardBossFaild2},
        {"hard, the warden's route: the SSR cards do not end it", {kHard, 4, 59, 30, 0, 0, 0, 100, 5}, std::nullopt},
        {"hard, the riot's route: the last day", {kHard, 5, 60, 0, 0, 0, 0, 0, 0, true}, G::HardGangs},
        {"hard, the riot's route: 10 days left, the guard at 99", {kHard, 5, 50, 0, 0, 0, 99, 100}, G::HardGangsFaild1},
        {"hard, the riot's route: 11 days left", {kHard, 5, 49, 30}, std::nullopt},
        {"hard, the riot's route: the riot under way", {kHard, 5, 55, 0, 0, 0, 0, 0, 0, true}, std::nullopt},
        {"hard, the gambler's route: the SSR cards", {kHard, 6, 5, 30}, G::Jiqi},
        {"hard, the gambler's route: 20 short at the end", {kHard, 6, 60, 10}, G::HardGambler},
        {"hard, the gambler's route: 21 short at the end", {kHard, 6, 60, 9}, G::HardGamblerFaild},
        {"hard, the gambler's route: before the end", {kHard, 6, 59, 9}, std::nullopt},
        {"quick: the SSR cards", {kQuick, 0, 5, 30}, G::Jiqi},
        {"quick: the last day", {kQuick, 3, 60}, G::BeiChusi},
        {"quick: before it", {kQuick, 0, 59}, std::nullopt},
        {"endless: never", {kEndless, 0, 100, 30}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.state);
        EXPECT_EQ(DataManager::RoleProxy->IsRoleClearance(), c.ending.has_value());
        EXPECT_EQ(GameOvers(), c.ending ? Endings{*c.ending} : Endings{});
        EXPECT_EQ(Data().IsRunEnded(), c.ending.has_value());
    }
}

// Ten days before the end of the riot's route, with the thief and the guard at favour 100, the
// riot starts and the night goes on; from then on a death ends the run as a death in the riot,
// and the last day with the riot's ending.
TEST_F(RunEndingTest, TheRiotStartsAndTheNightGoesOnThenItEndsTheRun) {
    // Day 50 leaves exactly 10 days, and both favours are at 100, the least that starts the riot.
    Set({kHard, 5, 50, 0, 0, 0, 100, 100});
    // The check is not a pure query: this call sets the riot flag that the next line reads, and
    // still answers false.
    EXPECT_FALSE(DataManager::RoleProxy->IsRoleClearance());
    EXPECT_TRUE(Model().IsInBaoDong());
    EXPECT_FALSE(Data().IsRunEnded());
    EXPECT_FALSE(DataManager::RoleProxy->IsRoleClearance());  // under way: nothing more until the end

    SetNeeds(5, 50, 50, 50);
    // Food 5 - 5 = 0 kills while the riot flag is set, and that flag turns the death into the
    // riot's failure.
    EXPECT_TRUE(DataManager::RoleProxy->ChangeFood(-5));
    EXPECT_EQ(GameOvers(), Endings{GameOverType::HardGangsFaild2});

    Set({kHard, 5, 60, 0, 0, 0, 100, 100, 0, true});
    EXPECT_TRUE(DataManager::RoleProxy->IsRoleClearance());
    EXPECT_EQ(GameOvers(), Endings{GameOverType::HardGangs});
}

// One ending per run: once it is decided, the check answers that the run has ended and opens
// nothing more.
TEST_F(RunEndingTest, AnEndedRunOpensNoSecondEnding) {
    Set({kNormal, 0, 60});
    ASSERT_TRUE(DataManager::RoleProxy->IsRoleClearance());
    // Thirty SSR cards would win an open normal run with Jiqi, so a check that looked at the cards
    // before the ended state would open a second ending here.
    RoleRecord().mutable_bag()->Add()->CopyFrom(Entry(101, 30));
    EXPECT_TRUE(DataManager::RoleProxy->IsRoleClearance());
    EXPECT_EQ(GameOvers(), Endings{GameOverType::BeiChusi});
}

// Confirming a character's ending plot takes its route; a mode without it gives the blank plot.
TEST_F(RunEndingTest, ConfirmingAnEndingPlotTakesTheCharactersRoute) {
    struct Case {
        GameModelType mode;
        PlotData (WorldProxy::*plot)() const;
        int32_t plotId;  // 0 for the blank plot
        int32_t route;
    };
    // The route depends on the mode as well as the character: the warden's plot gives 3 in normal
    // mode and 4 in hard, the gang boss's 1 and 5. The thief's plot gives 2 in normal, hard and
    // quick mode alike.
    const Case cases[] = {
        {kNormal, &WorldProxy::GetGangsEndPlot, 21020, 1},  {kNormal, &WorldProxy::GetThiefEndPlot, 25020, 2},
        {kNormal, &WorldProxy::GetBossEndPlot, 23024, 3},   {kNormal, &WorldProxy::GetGamblerEndPlot, 0, 0},
        {kHard, &WorldProxy::GetBossEndPlot, 23025, 4},     {kHard, &WorldProxy::GetGangsEndPlot, 21021, 5},
        {kHard, &WorldProxy::GetGamblerEndPlot, 24024, 6},  {kHard, &WorldProxy::GetThiefEndPlot, 25020, 2},
        {kEndless, &WorldProxy::GetGangsEndPlot, 0, 0},     {kQuick, &WorldProxy::GetBossEndPlot, 0, 0},
        {kQuick, &WorldProxy::GetThiefEndPlot, 25020, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotId);
        SetMode(c.mode);
        // The rows share one run, so the route is cleared each time; otherwise the blank gambler
        // plot in the fourth row would still show route 3 from the third.
        RoleRecord().set_endstatus(0);
        const PlotData plot = (Model().*c.plot)();
        // The blank plot counts as a plot too: it has a config, with id 0, and is told apart by
        // its missing confirm callback.
        ASSERT_TRUE(plot.HasPlot());
        EXPECT_EQ(CommonUtil::ToInt32(plot.config->id), c.plotId);
        EXPECT_FALSE(plot.cancel || plot.callBack);
        EXPECT_EQ(static_cast<bool>(plot.confirm), c.route != 0);
        if (plot.confirm) plot.confirm();
        EXPECT_EQ(DataManager::RoleProxy->EndStatus(), c.route);
    }
}

// Each route taken by its plot on some night, then ended by the check on the last day.
TEST_F(RunEndingTest, EachRouteIsTakenByItsPlotAndEndedOnTheLastDay) {
    struct Case {
        GameModelType mode;
        PlotData (WorldProxy::*plot)() const;
        State end;
        GameOverType ending;
    };
    const Case cases[] = {
        {kNormal, &WorldProxy::GetGangsEndPlot, {kNormal, 1, 60, 0, 120}, GameOverType::Gangs},
        {kNormal, &WorldProxy::GetThiefEndPlot, {kNormal, 2, 60, 0, 0, 2500, 100}, GameOverType::Thief},
        {kNormal, &WorldProxy::GetBossEndPlot, {kNormal, 3, 60}, GameOverType::Boss},
        {kHard, &WorldProxy::GetBossEndPlot, {kHard, 4, 60, 0, 0, 0, 0, 100, 7}, GameOverType::HardBoss},
        {kHard, &WorldProxy::GetGangsEndPlot, {kHard, 5, 60, 0, 0, 0, 0, 0, 0, true}, GameOverType::HardGangs},
        {kHard, &WorldProxy::GetGamblerEndPlot, {kHard, 6, 60, 15}, GameOverType::HardGambler},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.ending));
        State end = c.end;
        Set(end);
        // Set has just written the expected route. Clearing it leaves the plot's confirm as the
        // only thing that can put it back, so the next check proves the plot and the table agree.
        RoleRecord().set_endstatus(0);
        (Model().*c.plot)().confirm();
        EXPECT_EQ(DataManager::RoleProxy->EndStatus(), end.route);
        EXPECT_TRUE(DataManager::RoleProxy->IsRoleClearance());
        EXPECT_EQ(GameOvers(), Endings{c.ending});
    }
}

// The night offers the ending plots of the mode whose favour conditions hold, in order, each
// until it has been played (declining an only-once plot closes its route).
TEST_F(RunEndingTest, TheNightOffersTheEndingPlotsOfTheMode) {
    struct Case {
        const char* name;
        GameModelType mode;
        int32_t gangs, boss, gambler, thief;
        int32_t gamblerStatus;
        Ints offered;
    };
    // In hard mode the warden and the gang boss shut each other out, since each needs the other at
    // favour 0; with both at 100 only the gambler is left. Favour 100 with the thief offers
    // nothing there, nor does the gambler's in normal mode.
    const Case cases[] = {
        {"normal: all three", kNormal, 100, 100, 100, 100, 0, {21020, 23024, 25020}},
        {"normal: the thief alone", kNormal, 99, 0, 100, 100, 0, {25020}},
        {"hard: the warden needs the gang boss at 0", kHard, 1, 100, 0, 100, 0, {}},
        {"hard: the warden", kHard, 0, 100, 0, 100, 0, {23025}},
        {"hard: the gang boss needs the warden at 0", kHard, 100, 0, 0, 0, 0, {21021}},
        {"hard: the gambler", kHard, 100, 100, 100, 0, 0, {24024}},
        {"hard: not the released gambler", kHard, 0, 0, 100, 0, 6, {}},
        {"endless: none", kEndless, 100, 100, 100, 100, 0, {}},
        {"quick: none", kQuick, 100, 100, 100, 100, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plots closed in one row would stay closed in the next: 25020 is declined in the first
        // row and expected again in the second.
        World().clear_existplotlist();
        SetMode(c.mode);
        SetLike(NPCType::Gangs, c.gangs);
        SetLike(NPCType::Boss, c.boss);
        SetLike(NPCType::Gambler, c.gambler);
        SetLike(NPCType::Thief, c.thief);
        Npc(NPCType::Gambler).SetCurrentStatus(c.gamblerStatus);
        std::vector<PlotData> plots;
        // False does not mean that nothing was found; the offers are returned in the vector, which
        // is what the rows compare.
        EXPECT_FALSE(Model().CheckPlot(plots));
        EXPECT_EQ(Ids(plots), c.offered);
        for (const PlotData& plot : plots) Close(plot, 2);  // declined
        // The same vector is passed in still holding the declined plots, so the empty result also
        // shows that CheckPlot does not merely append to it.
        EXPECT_FALSE(Model().CheckPlot(plots));
        EXPECT_EQ(Ids(plots), Ints{});
        EXPECT_EQ(DataManager::RoleProxy->EndStatus(), 0);
    }
}

}  // namespace
