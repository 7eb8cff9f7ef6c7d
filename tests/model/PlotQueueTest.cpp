#include "tests/model/StorylineFixture.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int32_t>;

class PlotQueueTest : public StorylineFixture {};

TEST_F(PlotQueueTest, APlotQueuedTwiceIsPlayedTwice) {
    EXPECT_FALSE(Model().IsNotPlayedPlotExist());
    for (const int32_t id : {24021, 23021, 24021}) Model().SetNotPlayedPlot(id);
    Model().PlotPlayed(24021);
    EXPECT_EQ(Queue(), (Ints{23021, 24021}));
    Model().PlotPlayed(99);  // not queued
    Model().PlotPlayed(24021);
    EXPECT_EQ(Queue(), (Ints{23021}));
    EXPECT_TRUE(Model().IsNotPlayedPlotExist());
}

TEST_F(PlotQueueTest, AnOnlyOncePlotIsRecordedOnce) {
    EXPECT_FALSE(Model().IsOnlyOncePlotAlreadyExist(24020));
    Model().SetOnlyOncePlot(24020);
    Model().SetOnlyOncePlot(24020);
    EXPECT_TRUE(Model().IsOnlyOncePlotAlreadyExist(24020));
    EXPECT_EQ(World().existplotlist_size(), 1);
}

// What the program left queued when it stopped is replayed from the save with the actions the
// plots had when the night queued them; a queued id without a row is left out.
TEST_F(PlotQueueTest, QueuedPlotsAreReplayedAfterARestartWithTheirActions) {
    for (const int32_t id : {24021, 24023, 23021, 23023, 21020, 22020, 12345}) Model().SetNotPlayedPlot(id);
    Model().SetOnlyOncePlot(24020);
    ASSERT_TRUE(Data().FlushSaveData());
    Reset();
    ASSERT_TRUE(Data().InitialData());
    PanelManager::Instance().RecordOpenRequests(true);

    EXPECT_TRUE(Model().IsOnlyOncePlotAlreadyExist(24020));
    const std::vector<PlotData> plots = Model().GetNotPlayedPlot();
    EXPECT_EQ(Ids(plots), (Ints{24021, 24023, 23021, 23023, 21020, 22020}));
    std::vector<std::string> actions;
    for (const PlotData& plot : plots) actions.push_back(Actions(plot));
    EXPECT_EQ(actions, (std::vector<std::string>{"confirm+cancel", "callBack", "callBack", "confirm+cancel+callBack", "confirm", ""}));

    // The ending plot's first choice takes the route after the restart too.
    Close(plots[4], 1);
    EXPECT_EQ(DataManager::RoleProxy->EndStatus(), 1);
    EXPECT_EQ(Queue(), (Ints{24021, 24023, 23021, 23023, 22020, 12345}));
}

// A win replayed after a restart pays what the gambler's status says then.
TEST_F(PlotQueueTest, AReplayedWinPaysTheWinOfTheSavedStatus) {
    Npc(NPCType::Gambler).SetExtraCount("102:3|");
    Npc(NPCType::Gambler).SetCurrentStatus(5);
    Model().GetPlot(24021).cancel();
    EXPECT_EQ(Popups().at(0).second, "getItem:102&15");
}

TEST_F(PlotQueueTest, TheFirstAppearancePlotHasNoActions) {
    const PlotData plot = Model().GetShowUpPlot(NPCType::Boss);
    EXPECT_EQ(IdOf(plot), 23010);
    EXPECT_EQ(Actions(plot), "");
    EXPECT_FALSE(Model().GetShowUpPlot(NPCType::Thief).HasPlot());
}

// Once the run has ended the queue and the played marks belong to no run: nothing changes them.
TEST_F(PlotQueueTest, NothingIsQueuedOrMarkedAfterTheRunHasEnded) {
    Model().SetNotPlayedPlot(24021);
    ASSERT_TRUE(Data().EndRun("test"));
    Model().SetNotPlayedPlot(23021);
    Model().PlotPlayed(24021);
    Model().SetOnlyOncePlot(24020);
    Npc(NPCType::Gambler).SetExtraCount("102:3|");
    Npc(NPCType::Gambler).SetCurrentStatus(5);
    Model().GetGambelPlot().cancel();
    Model().GetGangsEndPlot().confirm();
    EXPECT_EQ(Queue(), (Ints{24021}));
    EXPECT_FALSE(Model().IsOnlyOncePlotAlreadyExist(24020));
    EXPECT_EQ(Npc(NPCType::Gambler).ExtraCount(), "102:3|");
    EXPECT_EQ(DataManager::RoleProxy->EndStatus(), 0);
    EXPECT_TRUE(Popups().empty());
}

}  // namespace
