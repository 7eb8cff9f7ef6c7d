// The yard's figures, its talk groups and the characters' menu over a run of the shipped game:
// presence and the work marker, the tap under the sub-screen lock, the menu's buttons by
// character and state, the favour bar, the hand-overs that release the lock, the chatter and
// the pictures of the yard with its figures and of the menu.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/data/GameRandom.h"
#include "game/framework/SettingConstant.h"
#include "game/market/MarketNpcCtl.h"
#include "game/market/MarketPanel.h"
#include "game/market/MarketTalkGroupCtl.h"
#include "game/market/NPCSelectPanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "game/story/PlotPanel.h"
#include "proto/SaveData.pb.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// Every draw at its smallest: the first candidate group, its first conversation.
class FirstPick : public RandomSource {
public:
    // Both draws ignore chance, and Range ignores its upper bound, so a choice among several
    // candidates falls on the first.
    float Value() override { return 0; }
    int32_t Range(int32_t min, int32_t) override { return min; }
};

// Adds nothing to the yard's fixture; it gives these tests a suite name of their own.
class NPCSelectPanelTest : public MarketYardFixture {};

TEST_F(NPCSelectPanelTest, FiguresShowByTheDaysPresenceWithTheWorkMarkerAndComeBackWhenTheYardCloses) {
    // The last argument is the work state. Gangs gets 2 and Business gets 1, to show that the
    // marker appears for 2 and not for just any nonzero value.
    Present(NPCType::Gangs, true, 0, 2);
    Present(NPCType::Business, true, 0, 1);
    Present(NPCType::Gambler, true, NpcProxy::GamblerReleased);
    Passer(PasserType::Laotou, true);
    // Opened after the presence is set, because the yard draws its figures from it as it opens.
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->npcList.size(), 13u);
    EXPECT_EQ(market->Yuzu, Figure(market, NPCType::Business)->GetNode()) << "the guard is the tutorial's target";

    // The figure is looked up by its node's name; the marker column counts only for figures that
    // have a marker.
    struct Case {
        const char* figure;
        bool shown;
        bool marker;
    };
    const Case cases[] = {
        {"npc_101", true, true},   {"Yuzu", true, false},         {"npc_103", false, false},
        {"npc_104", false, false}, {"p_laotou", true, false},     {"p_dorvane", false, false},
    };
    for (const Case& c : cases) {
        MarketNpcCtl* figure = Figure(market, c.figure);
        ASSERT_NE(figure, nullptr) << c.figure;
        EXPECT_EQ(figure->GetNode()->ActiveSelf(), c.shown) << c.figure;
        // Not each figure has a marker object, so a null one is passed over.
        if (figure->workingContent) {
            EXPECT_EQ(figure->workingContent->ActiveSelf(), c.marker) << c.figure;
        }
    }
    EXPECT_FALSE(Figure(market, "p_laotou")->btn_click->GetNode()->ActiveSelf()) << "a passer-by has no tap";
    // The button for the gambler's leaving shows here with the gambler present and in the released
    // state.
    EXPECT_TRUE(market->btn_gambelLeaveBtn->GetNode()->ActiveSelf());

    // A change of the world redraws the yard.
    Npc(NPCType::Boss).SetIsShowUp(true);
    Npc(NPCType::Gangs).SetIsHaveWorkingEvt(0);
    // Called after both changes, so the redraw takes in the arrival and the finished work
    // together.
    EventCenter::Call(EventDef::WorldDataChange);
    EXPECT_TRUE(Figure(market, NPCType::Boss)->GetNode()->ActiveSelf());
    EXPECT_FALSE(Figure(market, NPCType::Gangs)->workingContent->ActiveSelf());

    // The panel and its figures are still read after this, so closing must not destroy them.
    market->Closed();
    MarketNpcCtl* gambler = Figure(market, NPCType::Gambler);
    EXPECT_TRUE(gambler->GetNode()->ActiveSelf()) << "the closing shows every figure again";
    EXPECT_FALSE(gambler->dialougeContent->ActiveSelf());
}

TEST_F(NPCSelectPanelTest, ATapOpensTheMenuUnderTheLockAndASecondTapWhileItIsOpenDoesNothing) {
    Present(NPCType::Business, true);
    Present(NPCType::Gangs, true);
    // Turned on before the yard opens. The test counts requests as well as open panels, because a
    // repeated request could go unseen when the menu is already there.
    manager.RecordOpenRequests(true);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Figure(market, NPCType::Business)->btn_click->Click();
    Run(0.6f);
    NPCSelectPanel* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->type, NPCType::Business);
    EXPECT_TRUE(SettingConstant::isSelected);

    // Tries the same figure and another one: the lock is shared by the whole yard, so neither tap
    // may ask for a second menu.
    Figure(market, NPCType::Business)->btn_click->Click();
    Figure(market, NPCType::Gangs)->btn_click->Click();
    EXPECT_EQ(Requests("NPCSelectPanel"), 1u);

    menu->btn_close->Click();
    // The lock is checked after the closing has had 0.6 s to finish.
    Run(0.6f);
    EXPECT_FALSE(SettingConstant::isSelected) << "closing the menu releases the lock";

    // Reopened, the yard wires each tap once: one tap, one menu.
    market->Closed();
    market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Figure(market, NPCType::Gangs)->btn_click->Click();
    // One request from before plus one now. The count is read without a step, so the request has
    // to be made within the click.
    EXPECT_EQ(Requests("NPCSelectPanel"), 2u);
}

TEST_F(NPCSelectPanelTest, TheButtonsFollowTheCharacterAndItsState) {
    // The trade column stands for the fun button and the working column for the work button.
    struct Case {
        NPCType type;
        int32_t status;
        int32_t work;
        bool trade;
        bool working;
    };
    // A status means different things for different characters: 1 takes the trade button from the
    // boss but not from the guard. The work button needs work state 2, so Gangs with 1 has none.
    const Case cases[] = {
        {NPCType::Boss, 1, 0, false, false},     // a loan is open
        {NPCType::Boss, 0, 2, true, true},       {NPCType::Business, 1, 0, true, false},
        {NPCType::Gangs, 3, 1, true, false},     {NPCType::Gambler, 2, 0, false, false},
        {NPCType::Thief, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        Present(c.type, true, c.status, c.work);
        NPCSelectPanel* menu = OpenMenu(c.type);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->obj_funButton->ActiveSelf(), c.trade) << static_cast<int>(c.type) << " status " << c.status;
        EXPECT_EQ(menu->obj_workingButton->ActiveSelf(), c.working) << static_cast<int>(c.type);
        screentest::ExpectTextsFit(menu->GetNode());
        // Closes the menu and then the yard, and lets both settle, so the next row's tap finds the
        // lock released and opens fresh panels.
        menu->Closed();
        Market()->Closed();
        Run(0.6f);
    }
}

TEST_F(NPCSelectPanelTest, TheFavourBarIsFullAndGoldOnlyAtOneHundred) {
    Present(NPCType::Gangs, true);
    // Two pictures for the bar, the ordinary one first and the full one second; both are checked
    // for null before their names are read.
    const auto& pictures = DataManager::DymanicProxy->RoleInfoUIList;
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(pictures[0] && pictures[1]);
    for (const int32_t like : {99, 100}) {
        // Written before the menu opens, since the bar is filled from it. 99 gives a fill of 0.99
        // with the first picture, 100 gives 1.0 with the second.
        Npc(NPCType::Gangs).proto()->set_like(like);
        NPCSelectPanel* menu = OpenMenu(NPCType::Gangs);
        ASSERT_NE(menu, nullptr);
        EXPECT_FLOAT_EQ(menu->likeContent->FillAmount(), like / 100.f);
        EXPECT_EQ(menu->likeContent->GetSprite().name, pictures[like == 100 ? 1 : 0]->name) << like;
        menu->Closed();
        Market()->Closed();
        Run(0.6f);
    }
}

TEST_F(NPCSelectPanelTest, TheGreetingIsTypedWithItsExpressionAndRestsWhenTheMenuCloses) {
    Present(NPCType::Business, true);
    Npc(NPCType::Business).proto()->set_like(60);
    // The line the greeting is expected to come from, kept in the form "index:text".
    const NpcShotSetting* shot = Npc(NPCType::Business).GetShot(NpcShotType::Shot);
    ASSERT_NE(shot, nullptr);
    NPCSelectPanel* menu = OpenMenu(NPCType::Business);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->dialogInfo._dialogContent.empty());
    // Joins the expression index and the text again and compares them with the source line, which
    // checks both halves of the split at once.
    EXPECT_EQ(std::to_string(menu->dialogInfo.emojiIconIndex) + ":" + menu->dialogInfo._dialogContent, *shot->content);
    // Sizes are in bytes, which serves here because the typed part is shorter than the whole until
    // the last character is in.
    EXPECT_LT(menu->txt_content->GetText().size(), menu->dialogInfo._dialogContent.size()) << "still typing";
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    Run(4);
    EXPECT_EQ(menu->txt_content->GetText(), menu->dialogInfo._dialogContent);
    // The animator takes the index with its sign turned: expression 2 is status -2.
    EXPECT_FLOAT_EQ(menu->npcAnimator->GetFloat("status"), static_cast<float>(-menu->dialogInfo.emojiIconIndex));
    screentest::ExpectTextsFit(menu->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "npc_select_guard.png");
    EXPECT_GT(pixels.w, 0);
    menu->Closed();
    // The text is emptied on closing, so the next greeting does not open over an old line.
    EXPECT_EQ(menu->txt_content->GetText(), "");
}

TEST_F(NPCSelectPanelTest, EachButtonHandsOverAndClosesTheMenuWithTheLockReleased) {
    // Status 0 with work state 2 gives the boss both the trade and the work button, so all three
    // hand-overs can be tried on one character.
    Present(NPCType::Boss, true, 0, 2);
    Npc(NPCType::Boss).SetWorkingEvtId(1001);
    manager.RecordOpenRequests(true);
    // The button is a pointer to a member, because each row opens its menu anew and the button is
    // picked from that one.
    struct Case {
        eng::Button* NPCSelectPanel::*button;
        const char* opens;
    };
    const Case cases[] = {
        {&NPCSelectPanel::btn_talk, "PlotPanel"},
        {&NPCSelectPanel::btn_npcFun, "BossPanel"},
        {&NPCSelectPanel::btn_npcWork, "WorkingEventPanel"},
    };
    for (const Case& c : cases) {
        NPCSelectPanel* menu = OpenMenu(NPCType::Boss);
        ASSERT_NE(menu, nullptr) << c.opens;
        (menu->*c.button)->Click();
        Run(0.6f);
        // Requests add up over the rows, but each panel belongs to one row, so the count stays at
        // 1.
        EXPECT_EQ(Requests(c.opens), 1u) << c.opens;
        EXPECT_EQ(Menu(), nullptr) << c.opens;
        EXPECT_FALSE(SettingConstant::isSelected) << c.opens;
        if (PanelBase* plot = manager.OpenedPanel(PoolType::PlotPanel)) {
            // Asks the character for its talk again after the click and expects the same plot that
            // the panel opened with.
            EXPECT_EQ(dynamic_cast<PlotPanel*>(plot)->curPlot.config, Npc(NPCType::Boss).GetTalk());
            plot->Closed();
        }
        if (PanelBase* work = manager.OpenedPanel(PoolType::WorkingEventPanel)) work->Closed();
        if (PanelBase* loan = manager.OpenedPanel(PoolType::BossPanel)) loan->Closed();
        // The yard is still open beneath the panels after the hand-over, so it is closed here for
        // the next row to open again.
        Market()->Closed();
        Run(0.6f);
    }
}

TEST_F(NPCSelectPanelTest, AGroupWithAHiddenFigureIsNotAvailableAndAnEmptyOneIs) {
    // Only the old man is here, so a group of him alone can talk, while the one he shares with the
    // thief cannot.
    Passer(PasserType::Laotou, true);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    // Gives null when the yard has no such group.
    const auto group = [market](MarketTalkGroup wanted) -> MarketTalkGroupCtl* {
        for (MarketTalkGroupCtl* talk : market->TalkGroupList)
            if (talk->group == wanted) return talk;
        return nullptr;
    };
    ASSERT_NE(group(MarketTalkGroup::OldMan), nullptr);
    EXPECT_TRUE(group(MarketTalkGroup::OldMan)->IsAvailable());
    EXPECT_FALSE(group(MarketTalkGroup::ThiefAndOldMan)->IsAvailable()) << "the thief is away";
    eng::Node* node = eng::Node::Create("empty", market->GetNode());
    // A group is ruled out by a hidden figure; a bare component lists no figures, so nothing rules
    // it out.
    EXPECT_TRUE(node->AddComponent<MarketTalkGroupCtl>()->IsAvailable());
    // Removed at once, so the yard does not keep an extra child.
    eng::Node::DestroyImmediate(node);
}

TEST_F(NPCSelectPanelTest, TheChatterPlaysAConversationLineByLineAndThenWaitsTenSecondsAgain) {
    Passer(PasserType::Rookies, true);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    GameRandom::SetSource(std::make_unique<FirstPick>());
    // Starts the wait from zero here, so the frames spent on opening do not count. At 9.9 s nobody
    // talks, at 10.1 s the talk is on.
    market->curTime = 0;
    // The number before each line picks the speaker: 0 is the first rookie and 1 the second.
    MarketNpcCtl* first = Figure(market, "p_rookie1");
    MarketNpcCtl* second = Figure(market, "p_rookie2");
    Run(9.9f);
    EXPECT_FALSE(market->isTalk);
    Run(0.2f);
    ASSERT_TRUE(market->isTalk) << "the rookies are the only group all there";
    EXPECT_TRUE(first->dialougeContent->ActiveSelf());
    EXPECT_FALSE(second->dialougeContent->ActiveSelf());
    // "0:你也是新来的？|1:嗯，昨天刚到。|0:这里好冷啊。|1:听说以后会更冷。": six characters, 0.1 s each.
    Run(0.7f);
    EXPECT_EQ(first->txt_dialouge->GetText(), "你也是新来的？");
    // Long enough for the first bubble to close and the second to open, so the two never need to
    // show together.
    Run(0.5f);
    EXPECT_FALSE(first->dialougeContent->ActiveSelf());
    EXPECT_TRUE(second->dialougeContent->ActiveSelf());
    EXPECT_EQ(market->curTime, 0.f) << "the clock stands still while they talk";
    // Covers the three lines left, including the pause after each.
    Run(4);
    EXPECT_FALSE(market->isTalk) << "the callback ends the talk";
    EXPECT_EQ(second->txt_dialouge->GetText(), "听说以后会更冷。");
    // Compared exactly: the body has to return to its full height and not stop somewhere in the
    // bob.
    EXPECT_EQ(first->bodyRectContent->Transform().Size().y, first->height) << "the bob has stopped";
}

TEST_F(NPCSelectPanelTest, TheYardWithItsFiguresAndTheLongestLineInABubble) {
    for (NPCType type : kCharacters) Present(type, true);
    // Gives one figure a work marker, so the picture shows that too.
    Npc(NPCType::Thief).SetIsHaveWorkingEvt(2);
    for (PasserType type : {PasserType::Laotou, PasserType::Rookies, PasserType::AfterBoss1, PasserType::AfterBoss2,
                            PasserType::BeforeBoss1, PasserType::BeforeBoss2, PasserType::Dorvane})
        Passer(type, true);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    std::string longest;
    // Used only to split lines into speaker and text; it sits on no node and never talks.
    MarketTalkGroupCtl parsed;
    for (const MarketPlotSetting& row : DataManager::Instance().marketPlotList)
        parsed.AnalyzeDialogContent(row.content.value_or(""));
    // Length is counted in bytes, and of equal lines the first is kept.
    for (const DialogInfo& line : parsed.talkDialogList)
        if (line._dialogContent.size() > longest.size()) longest = line._dialogContent;
    // Starts the line directly on one figure, without waiting for the yard's clock or a choice of
    // group.
    market->StartRoutine(Figure(market, "p_laotou")->Talk(longest));
    Run(2.8f);  // typed whole, before the bubble closes
    EXPECT_EQ(Figure(market, "p_laotou")->txt_dialouge->GetText(), longest);
    // Checks the texts of the whole yard, not just the bubble, while the longest line is still
    // showing.
    screentest::ExpectTextsFit(market->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "market_figures.png");
    // Proves only that a picture came back; no colours are checked here.
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
