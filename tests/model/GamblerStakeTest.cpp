#include "game/model/NpcPayload.h"
#include "tests/model/StorylineFixture.h"

#include <gtest/gtest.h>

namespace {

class GamblerStakeTest : public StorylineFixture {
protected:
    static void Stake(const std::string& stake, int32_t status = 1) {
        Npc(NPCType::Gambler).SetExtraCount(stake);
        Npc(NPCType::Gambler).SetCurrentStatus(status);
    }
    static int32_t Status() { return Npc(NPCType::Gambler).CurrentStatus(); }
    static std::string Held() { return Npc(NPCType::Gambler).ExtraCount(); }
    // One night's plot check with these draws; the plots it queued.
    std::vector<PlotData> Night(std::deque<float> draws) {
        Draws(std::move(draws));
        std::vector<PlotData> plots;
        EXPECT_FALSE(Model().CheckPlot(plots));
        return plots;
    }
};

TEST_F(GamblerStakeTest, TheStakeTextReadsAndWritesEntriesEachClosedByABar) {
    using Cards = std::vector<NpcPayload::StakeCard>;
    EXPECT_EQ(NpcPayload::ReadStake("102:3|101:2|"), (Cards{{102, 3}, {101, 2}}));
    EXPECT_EQ(NpcPayload::ReadStake("|102:3||x:2|104"), (Cards{{102, 3}, {0, 2}, {104, 0}}));
    EXPECT_EQ(NpcPayload::ReadStake(""), Cards{});
    EXPECT_EQ(NpcPayload::WriteStake({{104, 4}, {110, 2}}), "104:4|110:2|");
}

// 714 = 0.1: a draw up to 0.1 wins fivefold, up to 0.4 double, above that the stake is lost. A
// win that pays 50 SSR cards or more (the first SSR entry) releases the gambler instead.
TEST_F(GamblerStakeTest, TheBetIsWonFivefoldOrDoubleOrLostAndABigSSRWinReleasesTheGambler) {
    struct Case {
        const char* stake;
        float draw;
        int32_t status;
    };
    const Case cases[] = {
        {"102:3|", 0.1f, 5},       {"102:3|", 0.39f, 2},       {"102:3|", 0.41f, 3},
        {"101:10|", 0.05f, 6},     {"101:10|", 0.3f, 6},       {"101:10|", 0.9f, 3},
        {"102:1|101:9|", 0.05f, 5}, {"101:9|101:10|", 0.05f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stake) + " " + std::to_string(c.draw));
        Stake(c.stake);
        Draws({c.draw});
        Model().CheckGambelResult();
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Held(), c.stake);
    }
    // Without a stake held there is nothing to decide, and nothing is drawn.
    for (const int32_t status : {0, 2, 3, 5, 6}) {
        Stake("102:3|", status);
        Draws({});
        Model().CheckGambelResult();
        EXPECT_EQ(Status(), status);
    }
}

// The popup puts the cards into the bag; an entry that would pay nothing is left out of it.
TEST_F(GamblerStakeTest, TakingTheWinningsPaysTheStakeTimesTheWinAndCostsFavourWhenItIsLow) {
    struct Case {
        int32_t status;
        const char* stake;
        int32_t like;
        PopupList popups;
        int32_t likeAfter;
    };
    const Case cases[] = {
        {5, "102:3|", 50, {{"从赌鬼那拿回了物品", "getItem:102&15"}, {"阿福好感度变化", "like:-5"}}, 45},
        {2, "102:3|103:0|104:2|", 51, {{"从赌鬼那拿回了物品", "getItem:102&6/104&4"}}, 51},
        {2, "103:0|", 10, {{"阿福好感度变化", "like:-5"}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        NextRun();
        Stake(c.stake, c.status);
        SetLike(NPCType::Gambler, c.like);
        const PlotData plot = Model().GetGambelPlot();
        EXPECT_EQ(Actions(plot), "confirm+cancel");
        plot.cancel();
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Held(), "");
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(Npc(NPCType::Gambler).Like(), c.likeAfter);
    }
}

// Letting it ride doubles the stake after a fivefold win too, and the gambler's favour rises by
// the cards now held; an entry of no cards leaves the stake.
TEST_F(GamblerStakeTest, LettingTheWinningsRideDoublesTheStakeForTheNextNight) {
    for (const int32_t win : {2, 5}) {
        NextRun();
        Stake("102:3|101:1|", win);
        SetLike(NPCType::Gambler, 10);
        Model().GetGambelPlot().confirm();
        EXPECT_EQ(Held(), "102:6|101:2|");
        EXPECT_EQ(Status(), 1);
        EXPECT_EQ(Npc(NPCType::Gambler).Like(), 18);
        EXPECT_EQ(Popups(), (PopupList{{"阿福好感度变化", "like:8"}}));
    }
    Stake("102:0|103:2|", 2);
    Model().ContinueBorrowItem();
    EXPECT_EQ(Held(), "103:4|");
}

// Over nights: a night decides the bet with a draw above 0.3; the first win plays 第一次赢 and
// later wins 赢; the plots the night asks for are queued until they close.
TEST_F(GamblerStakeTest, AStakeIsWonLetRideAndTakenOverNights) {
    Stake("102:3|101:1|");
    EXPECT_TRUE(Night({0.3f}).empty());  // not decided tonight
    EXPECT_EQ(Status(), 1);

    std::vector<PlotData> plots = Night({0.5f, 0.2f});  // decided: a double win
    ASSERT_EQ(Ids(plots), std::vector<int32_t>{24020});
    EXPECT_EQ(Queue(), std::vector<int32_t>{24020});
    Close(plots[0], 1);  // let it ride
    EXPECT_EQ(Queue(), std::vector<int32_t>{});
    EXPECT_EQ(Held(), "102:6|101:2|");

    plots = Night({0.9f, 0.05f});  // a fivefold win
    ASSERT_EQ(Ids(plots), std::vector<int32_t>{24021});
    Close(plots[0], 2);  // take the winnings
    EXPECT_EQ(Popups().at(1), (std::pair<std::string, std::string>{"从赌鬼那拿回了物品", "getItem:102&30/101&10"}));
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(Night({}).empty());  // no stake: no draw
}

TEST_F(GamblerStakeTest, ALostStakeIsGoneWhenItsPlotCloses) {
    for (const int32_t plotId : {24022, 24023}) {
        Stake("104:4|110:2|");
        std::vector<PlotData> plots = Night({0.5f, 0.8f});
        ASSERT_EQ(Ids(plots), std::vector<int32_t>{plotId});
        EXPECT_EQ(Actions(plots[0]), "callBack");
        Close(plots[0], 0);
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(Held(), "");
    }
    EXPECT_TRUE(Popups().empty());
}

// The release plays the guard's plot once and keeps the stake; a second release (which the
// rules cannot bring about but a changed save can) has no plot, and the night queues none.
TEST_F(GamblerStakeTest, AReleasedGamblerKeepsTheStakeAndTheGuardTellsOfItOnce) {
    Stake("101:10|");
    std::vector<PlotData> plots = Night({0.5f, 0.2f});
    ASSERT_EQ(Ids(plots), std::vector<int32_t>{22020});
    EXPECT_EQ(Actions(plots[0]), "");
    Close(plots[0], 0);
    EXPECT_EQ(Status(), 6);
    EXPECT_EQ(Held(), "101:10|");
    EXPECT_TRUE(Night({}).empty());  // released for good: nothing to decide

    Stake("101:10|");
    EXPECT_TRUE(Night({0.5f, 0.2f}).empty());
    EXPECT_EQ(Status(), 6);
    EXPECT_EQ(Queue(), std::vector<int32_t>{});
}

TEST_F(GamblerStakeTest, AStatusWithoutAPlotGivesTheBlankPlot) {
    for (const int32_t status : {0, 1, 4}) {
        Stake("102:3|", status);
        const PlotData plot = Model().GetGambelPlot();
        ASSERT_TRUE(plot.HasPlot());
        EXPECT_FALSE(plot.config->id.has_value());
        EXPECT_EQ(Actions(plot), "");
    }
}

}  // namespace
