// The plot player over the shipped tables and templates: every shipped plot played, the typing of
// a line, choices and the close's bookkeeping in order, and the night's queue replayed after a
// reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ScreenFixture.h"
#include "game/framework/CommonUtil.h"
#include "game/home/EventHappenPanel.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/PlotPanel.h"
#include "game/story/SpokenLineGrammar.h"
#include "tests/screens/ShippedRunFixture.h"

namespace {

using Trace = std::vector<std::string>;

// Plays plots as a player would, by stepping frames and tapping buttons, and compares what the
// panel shows with the row behind it. A tap while a line is being typed completes the line; a tap
// on a whole line goes on to the next one, to the choice, or closes the plot. After a choice the
// answer is typed and the close button ends the plot, which is when the actions run and the save's
// queue is updated. The helpers index the panel's lists by slot: 0 is the role, 1 the plot's own
// character.
class PlotPanelTest : public ShippedRunFixture {
protected:
    PlotPanel* Open(PlotData plot) {
        return manager.OpenPanel<PlotPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, PlotPanel::MakeArgs(std::move(plot)));
    }
    // PlotData carries the address of the row, so a row built inside a test has to stay alive
    // until its plot is closed.
    PlotPanel* Open(const PlotSetting& row) { return Open(PlotData{&row, {}, {}, {}}); }
    // The defaults give a repeatable plot of type 1 without a choice. Content is a list of
    // slot:expression:text parts separated by bars, so "0:1:我想好了" is slot 0 saying 我想好了 with
    // expression 1. An answer has no slot, just expression:text.
    static PlotSetting Row(const char* id, const char* npc, const char* content, const char* choose = "", const char* answers = "") {
        PlotSetting row;
        row.id = id;
        row.isOnlyOnce = "0";
        row.npcType = npc;
        row.plotType = "1";
        row.content = content;
        row.choose = choose;
        row.endContent = answers;
        return row;
    }
    // Enough frames of one character each to type any shipped line.
    void TypeOut() { engine.Step(120, 0.05f); }

    static std::string Text(PlotPanel* plot, int slot) { return plot->talkContentList[static_cast<size_t>(slot)]->GetText(); }
    static float Status(PlotPanel* plot, int slot) { return plot->allTalkerAnimatorList[static_cast<size_t>(slot)]->GetFloat("status"); }
    static bool Shown(PlotPanel* plot, int slot) { return plot->allTalkerObjList[static_cast<size_t>(slot)]->ActiveSelf(); }
    // A slot without a controller yields an empty name, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string Figure(PlotPanel* plot, int slot) {
        const auto& controller = plot->allTalkerAnimatorList[static_cast<size_t>(slot)]->Controller();
        return controller ? controller->Name() : "";
    }
    static int32_t Id(const PlotSetting& row) { return CommonUtil::ToInt32(row.id); }
    std::vector<int32_t> Queue() { return {World().notplayedplotlist().begin(), World().notplayedplotlist().end()}; }
};

TEST_F(PlotPanelTest, EveryShippedPlotPlaysItsLinesToItsEndOrItsChoiceAndCloses) {
    for (const PlotSetting& row : Data().npcPlotList) {
        SCOPED_TRACE("plot " + row.id.value_or(""));
        // Opened before the panel, because the lines are parsed while the plot is opening and a
        // format error would be logged then.
        eng::Log::Capture log;
        PlotPanel* plot = Open(row);
        ASSERT_NE(plot, nullptr);
        // A malformed part is dropped from allDialogsList, so equal counts show that each part of
        // the shipped row was parsed.
        const size_t lines = GrammarText::Split(row.content.value_or(""), '|').size();
        EXPECT_EQ(plot->allDialogsList.size(), lines);
        for (size_t shown = 0; plot->IsOpen() && !plot->chooseContent->ActiveSelf(); ++shown) {
            // Ends the test if the panel neither closes nor offers its choice after the last line;
            // without it the loop would index past the parsed lines.
            ASSERT_LT(shown, lines);
            const DialogInfo& line = plot->allDialogsList[shown];
            // The line is whole after this, so the single tap at the end of the loop body moves on
            // instead of merely completing the text.
            TypeOut();
            EXPECT_EQ(Text(plot, line.talkerIndex), SpokenLineGrammar::ReplacePlaceholders(line._dialogContent));
            EXPECT_TRUE(Shown(plot, line.talkerIndex));
            EXPECT_EQ(Figure(plot, line.talkerIndex), "atr_" + std::to_string(line.iconId) + "_panel");
            screentest::ExpectTextsFit(plot->GetNode());
            plot->btn_next->Click();
        }
        if (plot->IsOpen()) {
            // The panel may still be open after the last line for one reason: the row has a
            // choice.
            EXPECT_FALSE(row.choose.value_or("").empty());
            screentest::ExpectTextsFit(plot->GetNode());
            plot->btn_confirm->Click();
            TypeOut();
            ASSERT_TRUE(plot->btn_close->GetNode()->ActiveSelf());
            EXPECT_FALSE(Text(plot, 1).empty());
            screentest::ExpectTextsFit(plot->GetNode());
            plot->btn_close->Click();
        }
        EXPECT_FALSE(plot->IsOpen());
        EXPECT_FALSE(log.Contains("格式错误")) << log.Text();
    }
}

TEST_F(PlotPanelTest, ALineIsTypedOneCodePointAtATimeByItsSpeakerWhoseFaceRestsAfterIt) {
    // Slot 1 speaks first with the positive expression 2, then slot 0 with -3, so one row covers
    // both ways a face behaves when its line ends. The [day] placeholder sits inside the text to
    // show that it is replaced before it can be seen.
    const PlotSetting row = Row("90001", "101", "1:2:彪哥说[day]天|0:-3:我听着");
    PlotPanel* plot = Open(row);
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(Shown(plot, 1));
    EXPECT_FALSE(Shown(plot, 0));
    EXPECT_EQ(Figure(plot, 1), "atr_101_panel");
    // Opening already shows the first character; each further frame of 0.05 seconds adds one.
    // These characters take three bytes each in UTF-8, so typing by bytes would show broken text
    // here.
    EXPECT_EQ(Text(plot, 1), "彪");
    EXPECT_EQ(Status(plot, 1), 2) << "a positive expression talks while the line is typed";
    engine.Step(1, 0.05f);
    EXPECT_EQ(Text(plot, 1), "彪哥");
    plot->btn_next->Click();
    EXPECT_EQ(Text(plot, 1), "彪哥说75天") << "a tap shows the whole line, the last day in its place";
    // The expression 2 is negated to -2 once the line is whole, whether a tap or the typing itself
    // finished it.
    EXPECT_EQ(Status(plot, 1), -2);
    EXPECT_FALSE(plot->isRolling);
    TypeOut();
    EXPECT_EQ(Text(plot, 1), "彪哥说75天") << "the stopped typing adds nothing";

    plot->btn_next->Click();
    EXPECT_TRUE(Shown(plot, 0));
    EXPECT_FALSE(Shown(plot, 1));
    EXPECT_EQ(Figure(plot, 0), "atr_-1_panel");
    EXPECT_EQ(Status(plot, 0), -3) << "a negative expression stays";
    TypeOut();
    EXPECT_EQ(Text(plot, 0), "我听着");
    EXPECT_EQ(Status(plot, 0), -3);
    plot->btn_next->Click();
    EXPECT_FALSE(plot->IsOpen()) << "a tap on the last typed line of a plot without a choice closes it";

    // The same row again, this time without a tap, so that the typing's own end is covered as well
    // as the shortcut.
    plot = Open(row);
    TypeOut();
    EXPECT_EQ(Text(plot, 1), "彪哥说75天") << "typed to the end, the placeholder is replaced too";
    EXPECT_EQ(Status(plot, 1), -2);
}

TEST_F(PlotPanelTest, AMalformedLineIsSkippedWithOneLogLineAndThePlotGoesOn) {
    // The middle part has no colons and cannot be split into slot, expression and text. Three
    // parts therefore leave two lines, and the second tap must land on 第二句, not on a gap.
    const PlotSetting row = Row("90002", "102", "1:0:第一句|坏掉的一行|0:1:第二句");
    eng::Log::Capture log;
    PlotPanel* plot = Open(row);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(log.Count("剧情90002的台词格式错误，已跳过"), 1) << log.Text();
    ASSERT_EQ(plot->allDialogsList.size(), 2u);
    plot->btn_next->Click();  // the first line whole
    plot->btn_next->Click();  // the second line
    TypeOut();
    EXPECT_EQ(Text(plot, 0), "第二句");
    plot->btn_next->Click();
    EXPECT_FALSE(plot->IsOpen());
}

// The answer is the plot's own character's, also when no line of the plot set up its slot and an
// earlier plot left another character there; closing runs the chosen action, then the callback,
// and takes the plot off the queue last.
TEST_F(PlotPanelTest, AChoiceIsAnsweredByThePlotsCharacterAndClosingRunsItsActionsInOrder) {
    struct Case {
        const char* name;
        bool first;
        Trace trace;
        const char* answer;
        // An answer's status changes sign when its typing ends: 1 rests at -1, and -2 rests at 2.
        // An ordinary line differs, since a negative status there stays as it is.
        float typing, resting;
    };
    const Case cases[] = {
        {"the first choice", true, {"confirm", "callBack"}, "好啊", 1, -1},
        {"the second choice", false, {"cancel", "callBack"}, "随你", -2, 2},
    };
    // Played first to leave character 101 in slot 1. The second row speaks from slot 0 alone, so
    // nothing but the answer can put 104 into slot 1.
    const PlotSetting before = Row("90003", "101", "1:1:先说一句");
    const PlotSetting row = Row("90004", "104", "0:1:我想好了", "好|不好", "1:好啊|-2:随你");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotPanel* plot = Open(before);
        plot->btn_next->Click();
        plot->btn_next->Click();
        ASSERT_FALSE(plot->IsOpen());

        DataManager::WorldProxy->SetNotPlayedPlot(Id(row));
        Trace trace;
        const auto action = [&](const char* name) {
            // The name is copied because it is a parameter that ends when this factory returns.
            // The trace and the row are held by reference and outlive the closing of the panel.
            return [&, name] {
                trace.push_back(name);
                // Checked inside each action, since after the close the queue is empty and would
                // no longer show which came first.
                EXPECT_EQ(Queue(), std::vector<int32_t>{Id(row)}) << "the plot leaves the queue after its actions";
            };
        };
        plot = Open(PlotData{&row, action("confirm"), action("cancel"), action("callBack")});
        // The first tap completes the line and the second, with no line left, brings up the choice
        // and hides the speaker.
        plot->btn_next->Click();
        plot->btn_next->Click();
        ASSERT_TRUE(plot->chooseContent->ActiveSelf());
        EXPECT_FALSE(Shown(plot, 0));
        EXPECT_EQ(plot->txt_confirm->GetText(), "好");
        EXPECT_EQ(plot->txt_cancel->GetText(), "不好");
        plot->btn_next->Click();
        EXPECT_TRUE(plot->chooseContent->ActiveSelf()) << "the next button shows the choice again";

        (c.first ? plot->btn_confirm : plot->btn_cancel)->Click();
        EXPECT_EQ(plot->isConfirm, c.first ? 1 : 2);
        EXPECT_FALSE(plot->chooseContent->ActiveSelf());
        // Neither button is there while the answer is being typed, so the plot cannot be left
        // until the text is whole and the close button appears.
        EXPECT_FALSE(plot->btn_next->GetNode()->ActiveSelf());
        EXPECT_FALSE(plot->btn_close->GetNode()->ActiveSelf());
        EXPECT_TRUE(Shown(plot, 1));
        EXPECT_EQ(Figure(plot, 1), "atr_104_panel") << "not the gang boss of the plot before";
        EXPECT_EQ(Status(plot, 1), c.typing);
        EXPECT_EQ(Status(plot, 0), -1) << "the role's last line rests";
        TypeOut();
        EXPECT_EQ(Text(plot, 1), c.answer);
        EXPECT_EQ(Status(plot, 1), c.resting);
        ASSERT_TRUE(plot->btn_close->GetNode()->ActiveSelf());
        // Choosing alone runs nothing; the chosen action waits for the close button.
        EXPECT_TRUE(trace.empty());
        plot->btn_close->Click();
        EXPECT_EQ(trace, c.trace);
        EXPECT_TRUE(Queue().empty());
        EXPECT_FALSE(plot->btn_close->GetNode()->ActiveSelf()) << "the next plot starts without the close button";
    }
}

TEST_F(PlotPanelTest, OnlyOncePlotsAreMarkedForThePlayerOrTheRunAndTheirStepStarts) {
    struct Case {
        const char* plotType;
        bool forThePlayer;
    };
    for (const Case& c : {Case{"2", true}, Case{"1", false}}) {
        SCOPED_TRACE(c.plotType);
        // Each case has its own id, so the mark left by the first cannot be read as the second's.
        PlotSetting row = Row(c.forThePlayer ? "90005" : "90006", "105", "1:0:只说一次");
        row.isOnlyOnce = "1";
        row.plotType = c.plotType;
        row.unlock = "10015";
        PlotPanel* plot = Open(row);
        plot->btn_next->Click();
        plot->btn_next->Click();
        ASSERT_FALSE(plot->IsOpen());
        // Type 2 is recorded with the player, type 1 with the run. Each record is checked in both
        // cases, so a mark written to the wrong place, or to both, shows up.
        EXPECT_EQ(DataManager::PlayerProxy->GetNPCGuideStatus(Id(row)), c.forThePlayer ? 1 : 0);
        EXPECT_EQ(DataManager::WorldProxy->IsOnlyOncePlotAlreadyExist(Id(row)), !c.forThePlayer);
        EXPECT_EQ(DataManager::PlayerProxy->GetGuideStatus(10015), 2) << "the plot's tutorial step is under way";
    }
}

TEST_F(PlotPanelTest, OpeningASecondPlotClosesTheFirstWithItsCloseOrderFirst) {
    Trace trace;
    const PlotSetting first = Row("90007", "102", "1:0:第一个剧情");
    const PlotSetting second = Row("90008", "103", "1:0:第二个剧情");
    PlotPanel* plot = Open(PlotData{&first, {}, {}, [&] { trace.push_back("first closed"); }});
    PlotPanel* next = Open(PlotData{&second, {}, {}, [&] {
                                        trace.push_back("second closed");
                                    }});
    // The second plot's callback must not have run yet: opening it closes the first plot and
    // nothing more.
    EXPECT_EQ(trace, Trace{"first closed"});
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, plot) << "the player's object plays the next plot";
    EXPECT_EQ(Figure(next, 1), "atr_103_panel");
    // Both texts begin with 第, so the figure above tells the plots apart, while the single
    // character shows that the typing started afresh.
    EXPECT_EQ(Text(next, 1), "第");
}

// The night queued the gambler's win; the program stopped before it played. After the reload the
// home screen's replay gets it with its actions, and taking the winnings pays them through the
// event popup's effect string. Closed, it is off the queue for good.
TEST_F(PlotPanelTest, APlotQueuedAtNightIsReplayedAfterAReloadWithItsRouteAndPlayedOnce) {
    NpcProxy& gambler = *DataManager::WorldProxy->GetNpc(NPCType::Gambler);
    gambler.SetExtraCount("102:3|");
    gambler.SetCurrentStatus(5);
    DataManager::WorldProxy->SetNotPlayedPlot(24021);
    // The queue and the gambler's state have to be written out before Restart, which loads them
    // back from the save.
    ASSERT_TRUE(Data().FlushSaveData());
    Restart();

    const std::vector<PlotData> queued = DataManager::WorldProxy->GetNotPlayedPlot();
    // The replay hands over a complete PlotData, so the test opens it unchanged and adds no
    // actions of its own.
    ASSERT_EQ(queued.size(), 1u);
    PlotPanel* plot = Open(queued.front());
    ASSERT_NE(plot, nullptr);
    while (!plot->chooseContent->ActiveSelf()) plot->btn_next->Click();
    plot->btn_cancel->Click();  // take the winnings
    TypeOut();
    plot->btn_close->Click();
    ASSERT_FALSE(plot->IsOpen());
    auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel));
    ASSERT_NE(popup, nullptr) << "the winnings come through the event popup";
    int32_t won = 0;
    // Adds up each bag entry of item 102, so the total does not depend on how the item is stacked.
    // The bag is read before the popup's button is clicked, which shows that the winnings are
    // already paid when the popup appears.
    for (const ProtoBuf::ItemData& entry : Role().bag())
        if (entry.id() == 102) won += entry.itemcount();
    EXPECT_EQ(won, 15);
    popup->btn_next->Click();

    // Saved and loaded a second time, because an entry removed from memory alone would come back
    // with the reload.
    ASSERT_TRUE(Data().FlushSaveData());
    Restart();
    EXPECT_FALSE(DataManager::WorldProxy->IsNotPlayedPlotExist()) << "a played plot is not replayed";
}

// Two pictures of one plot (build tree: screenshots/plot_character.png and plot_role.png): the
// gang boss in his slot on the right, then the role on the left, each with the name plate over
// the frosted bubble and the typed line in it.
TEST_F(PlotPanelTest, ThePlotPictureShowsEachSpeakerInItsSlotWithPlateAndLine) {
    const PlotSetting row = Row("90009", "101", "1:1:这院子里，谁手里有煤，谁说话就硬气。|0:3:我……我知道了。");
    PlotPanel* plot = Open(row);
    ASSERT_NE(plot, nullptr);
    // The picture is taken with the line fully typed, so its content does not depend on the
    // typing's progress.
    TypeOut();
    screentest::ExpectTextsFit(plot->GetNode());
    const auto character = screentest::RenderAndKeep(*engine, "plot_character.png");
    EXPECT_EQ(plot->allTalkerNameList[1]->Transform().SizeDelta(), (eng::Vec2{240, 80})) << "the plate at native size";
    const auto boss = screentest::ColourAt(character, plot->allTalkerAnimatorList[1]);
    // The three channels are added, so the bound of 150 means an average of 50 per channel.
    EXPECT_GT(boss[0] + boss[1] + boss[2], 150) << "the figure is drawn over the dimmed yard";
    const auto bubble = screentest::ColourAt(character, plot->allTalkerContentList[1]->GetComponent<eng::Image>());
    EXPECT_LT(bubble[0], bubble[2]) << "the bubble is the slate panel";

    // One tap is enough here, as the first line was typed to its end before the picture.
    plot->btn_next->Click();
    TypeOut();
    const auto role = screentest::RenderAndKeep(*engine, "plot_role.png");
    const auto figure = screentest::ColourAt(role, plot->allTalkerAnimatorList[0]);
    EXPECT_GT(figure[0] + figure[1] + figure[2], 150);
    EXPECT_LT(plot->allTalkerObjList[0]->Transform().WorldCorners()[0].x, plot->allTalkerObjList[1]->Transform().WorldCorners()[2].x);
}

}  // namespace
