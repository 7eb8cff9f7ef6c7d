#include "game/framework/EventCenter.h"
#include "tests/model/StorylineFixture.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;

class WardenDebtTest : public StorylineFixture {
protected:
    void TearDown() override {
        EventCenter::RemoveAllListener(EventDef::MaskPanelUseToConfinement);
        StorylineFixture::TearDown();
    }
    static void Loan(const std::string& debt) {
        Npc(NPCType::Boss).SetExtraCount(debt);
        Npc(NPCType::Boss).SetCurrentStatus(1);
    }
    static int32_t Status() { return Npc(NPCType::Boss).CurrentStatus(); }
    static std::string Debt() { return Npc(NPCType::Boss).ExtraCount(); }
};

// The warden's first day is 7: the debt falls due on the night that brings a Sunday.
TEST_F(WardenDebtTest, TheDebtFallsDueOnTheWardensWeekdayWhileALoanIsOpen) {
    struct Case {
        int32_t date, status;
        bool due;
    };
    for (const Case& c : {Case{7, 1, true}, Case{6, 1, false}, Case{1, 1, false}, Case{7, 0, false}}) {
        World().set_date(c.date);
        Loan("3");
        Npc(NPCType::Boss).SetCurrentStatus(c.status);
        EXPECT_EQ(Model().CheckBossResult(), c.due) << c.date << " " << c.status;
    }
}

// The last SSR entry counts; an empty debt is 0, which any bag pays.
TEST_F(WardenDebtTest, ThePlayerCanPayWithTheSSRCardsOfTheBag) {
    struct Case {
        const char* debt;
        Entries bag;
        bool canPay;
    };
    const Case cases[] = {
        {"5", {{101, 5}}, true}, {"5", {{101, 4}, {102, 9}}, false}, {"5", {{102, 9}}, false},
        {"5", {{101, 1}, {101, 6}}, true}, {"", {}, true},
    };
    for (const Case& c : cases) {
        Loan(c.debt);
        SetBag(c.bag);
        EXPECT_EQ(Model().CheckIsPlayerCanPay(), c.canPay) << c.debt;
    }
}

// Paying the debt takes its cards and raises the warden's favour by twice the debt; an entry
// emptied by the payment leaves the bag.
TEST_F(WardenDebtTest, TheFullRepaymentTakesTheDebtsCardsAndClearsTheLoan) {
    struct Case {
        int32_t cards;
        Entries after;
    };
    for (const Case& c : {Case{7, {{102, 1}, {101, 2}}}, Case{5, {{102, 1}}}}) {
        NextRun();
        Loan("5");
        SetBag({{102, 1}, {101, c.cards}});
        SetLike(NPCType::Boss, 20);
        const PlotData plot = Model().GetBossPlot();
        EXPECT_EQ(Actions(plot), "callBack");
        plot.callBack();
        EXPECT_EQ(Bag(), c.after);
        EXPECT_EQ(Npc(NPCType::Boss).Like(), 30);
        EXPECT_EQ(Popups(), (PopupList{{"典狱长好感度变化", "like:10"}}));
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(Debt(), "");
    }
}

TEST_F(WardenDebtTest, TheFirstPlotOfEachOutcomeComesFirstAndTheRepeatOneAfterIt) {
    struct Case {
        Entries bag;
        int32_t first, again;
        const char* actions;
    };
    const Case cases[] = {{{{101, 5}}, 23020, 23021, "callBack"}, {{{101, 3}}, 23022, 23023, "confirm+cancel+callBack"}};
    for (const Case& c : cases) {
        Loan("5");
        SetBag(c.bag);
        const PlotData first = Model().GetBossPlot();
        EXPECT_EQ(IdOf(first), c.first);
        EXPECT_EQ(Actions(first), c.actions);
        Model().SetOnlyOncePlot(c.first);
        EXPECT_EQ(IdOf(Model().GetBossPlot()), c.again);
        EXPECT_EQ(Actions(Model().GetBossPlot()), c.actions);
    }
}

// A debt that cannot be paid queues its plot and nothing else: no gambler's result (nothing is
// drawn) and no ending plot, although the gang boss and the warden are at favour 100.
TEST_F(WardenDebtTest, AnUnpaidNightQueuesTheDebtPlotAlone) {
    World().set_date(7);
    Loan("5");
    SetBag({{101, 3}});
    Npc(NPCType::Gambler).SetExtraCount("102:3|");
    Npc(NPCType::Gambler).SetCurrentStatus(1);
    SetLike(NPCType::Gangs, 100);
    SetLike(NPCType::Boss, 100);
    Draws({});
    std::vector<PlotData> plots;
    EXPECT_TRUE(Model().CheckPlot(plots));
    EXPECT_EQ(Ids(plots), std::vector<int32_t>{23022});
    EXPECT_EQ(Queue(), std::vector<int32_t>{23022});
    EXPECT_EQ(Npc(NPCType::Gambler).CurrentStatus(), 1);

    // A debt that can be paid leaves the night as it is: the ending plots follow.
    SetBag({{101, 5}});
    Model().SetOnlyOncePlot(23020);
    Draws({0.2f});  // the stake is not decided tonight
    EXPECT_FALSE(Model().CheckPlot(plots));
    EXPECT_EQ(Ids(plots), (std::vector<int32_t>{23021, 21020, 23024}));
}

// Debt 5 with 3 SSR cards: paying what there is takes the 3 cards and confines the role for the
// 2 days still owed; refusing confines it for all 5 and costs the warden's favour as many. Either
// way the loan is closed when the plot has closed.
TEST_F(WardenDebtTest, ADebtThatCannotBePaidEndsInConfinement) {
    struct Case {
        int32_t plot;  // the first time, then the repeat
        int choice;
        int32_t days;
        Entries bag;
        int32_t like;
        PopupList popups;  // once the curtain has covered the screen
    };
    const Case cases[] = {
        {23022, 1, 2, {{102, 1}}, 20, {}},
        {23023, 2, 5, {{102, 1}, {101, 3}}, 15, {{"典狱长好感度变化", "like:-5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        NextRun();
        World().set_day(14);
        World().set_date(7);
        Loan("5");
        SetBag({{102, 1}, {101, 3}});
        SetLike(NPCType::Boss, 20);
        SetNeeds(50, 50, 50, 50);
        std::vector<EventCenter::Callback> curtain;
        EventCenter::AddListener(EventDef::MaskPanelUseToConfinement, [&curtain](const eng::Args& args) {
            for (const std::any& slot : args) curtain.push_back(std::any_cast<EventCenter::Callback>(slot));
        });
        std::vector<PlotData> plots;
        ASSERT_TRUE(Model().CheckPlot(plots));
        ASSERT_EQ(Ids(plots), std::vector<int32_t>{c.plot});

        Close(plots[0], c.choice);
        EventCenter::RemoveAllListener(EventDef::MaskPanelUseToConfinement);
        EXPECT_EQ(World().day(), 14 + c.days);
        EXPECT_EQ(Bag(), c.bag);
        EXPECT_EQ(Npc(NPCType::Boss).Like(), c.like);
        EXPECT_EQ(Status(), 0);
        EXPECT_EQ(Debt(), "");
        EXPECT_EQ(Queue(), std::vector<int32_t>{});
        for (const float need : {Proxy().Food(), Proxy().Water(), Proxy().San(), Proxy().Temperture()}) EXPECT_EQ(need, 10.f);
        ASSERT_EQ(curtain.size(), 1u);
        curtain[0]();
        EXPECT_EQ(Popups(), c.popups);
    }
}

}  // namespace
