// The tutorial over the shipped game: the steps the home screen and the yard register, shown one
// at a time as the player's progress has them ongoing; forced finger steps that only their
// objects can end, a step that any button of its screen ends, introductions and their chain,
// steps unregistered with their screen, the demo card's step, the introduction box kept in view,
// and the pictures of a finger step and of an introduction.
#include "game/home/GuideTipsPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "game/data/setting/GuideSetting.h"
#include "game/framework/GuideService.h"
#include "game/home/GuideManager.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// The tutorial is installed over the yard's fixture, whose set-up finishes every step. A test
// makes the steps it needs ongoing before the screen opens, and the tutorial picks them up as that
// screen registers its objects.
class GuideTipsPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        // Follows the base set-up, as the tutorial reads the player's progress and opens its
        // overlay through the manager. Recording starts here too, because the tests count requests
        // for panels.
        GuideManager::Install();
        manager.RecordOpenRequests(true);
    }
    void TearDown() override {
        // Removed before the base class takes the game down, in the reverse order of SetUp, so the
        // service does not keep a tutorial whose panels are gone.
        GuideService::Install(nullptr);
        MarketYardFixture::TearDown();
    }
    // The step's state set as it stands, whatever it was (the fixture finishes every step).
    static void SetStatus(GuideId id, int status) {
        // Writes the record directly, so no rule about the order of steps applies and no overlay
        // reacts at once. A step without an entry in the list is left alone.
        for (ProtoBuf::GuideData& step : *DataManager::GetPlayerModel()->mutable_guidedatalist())
            if (step.settingid() == static_cast<int32_t>(id)) step.set_status(status);
    }
    static void Ongoing(GuideId id) { SetStatus(id, GuideManager::kOngoing); }
    static void NotStarted(GuideId id) { SetStatus(id, 0); }
    static int Status(GuideId id) { return DataManager::PlayerProxy->GetGuideStatus(static_cast<int32_t>(id)); }
    GuideTipsPanel* Overlay() { return dynamic_cast<GuideTipsPanel*>(manager.OpenedPanel(PoolType::GuideTipsPanel)); }
    // Opens the home screen and lets the tutorial look at it.
    ScorePanel* OpenHome() {
        ScorePanel* home = Open();
        // Half a second of frames lets the screen settle and the tutorial show its overlay. The
        // return value is the home screen; the overlay is fetched through Overlay().
        Run(0.5f);
        return home;
    }
    // Sends a press and a release at the node's place through the engine's input, so whatever lies
    // on top receives it. A direct Click() would go past the mask and prove nothing about it.
    void TapAt(const eng::Node* node) {
        const eng::Vec2 at = screentest::ScreenPoint(node);
        engine->GetInput().PushDown(at);
        engine->GetInput().PushUp(at);
        engine.Step();
    }
};

TEST_F(GuideTipsPanelTest, AForcedFingerStepTakesTouchesOnlyOnItsObjectAndEndsWhenItIsUsed) {
    Ongoing(GuideId::Guide_ScorePanel_DrawCard);
    ScorePanel* home = OpenHome();
    ASSERT_NE(home, nullptr);
    GuideTipsPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->settingId, 10009);
    EXPECT_TRUE(overlay->guideContent->ActiveSelf());
    EXPECT_FALSE(overlay->introduceContent->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->bg_forceMask->GetColor().a, GuideTipsPanel::kForcedMaskAlpha);
    EXPECT_EQ(overlay->txt_guideTips->GetText(), "花钱抽卡，来一次十连");
    // The screen itself is told which step has its focus. The value goes back to 0 once the step
    // ends.
    EXPECT_EQ(home->CurFocusedGuideId(), 10009);
    const eng::Vec3 finger = overlay->trans_finger->Transform().Position();
    const eng::Vec3 button = home->btn_tenfold->GetNode()->Transform().Position();
    EXPECT_NEAR(finger.x, button.x, 0.01f);
    EXPECT_NEAR(finger.y, button.y, 0.01f);

    // A button outside the step is tried first. Neither its own action nor the step's progress may
    // move, which shows that the mask stops the touch before the button does.
    TapAt(home->btn_single->GetNode());
    EXPECT_EQ(Requests("DrawCardPanel"), 0u) << "the mask takes every touch but the step's";
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_DrawCard), GuideManager::kOngoing);

    TapAt(home->btn_tenfold->GetNode());
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_DrawCard), GuideManager::kFinished);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(home->CurFocusedGuideId(), 0);
    EXPECT_EQ(Requests("DrawCardPanel"), 1u) << "the button still does its own work";
}

TEST_F(GuideTipsPanelTest, AnIntroductionEndsByItsNextButtonAndTheNextStepOfTheChainFollows) {
    Ongoing(GuideId::Guide_ScorePanel_ShowAttribute);
    // Set back to not started, because the fixture had finished it. The chain can then be seen to
    // start this step by itself when the one before it ends.
    NotStarted(GuideId::Guide_ScorePanel_ShowBaseLine);
    ScorePanel* home = OpenHome();
    GuideTipsPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->introduceContent->ActiveSelf());
    EXPECT_FALSE(overlay->guideContent->ActiveSelf());
    EXPECT_EQ(overlay->txt_info->GetText(), "这是你的四项需求：体力、饮水、精神和温度。\n任何一项归零，这一局就结束了。");
    // Direction 2: the box hangs below the middle of the bars' bottom edge.
    const auto bars = home->Attribute->Transform().WorldCorners();
    // Corners run from the bottom left, so index 0 is bottom left, 1 top left and 2 top right. The
    // box's top is compared with the bars' bottom, and the averages of 0 and 2 give the two
    // middles.
    const auto box = overlay->content->Transform().WorldCorners();
    EXPECT_NEAR(box[1].y, bars[0].y, 0.5f);
    EXPECT_NEAR((box[0].x + box[2].x) / 2, (bars[0].x + bars[2].x) / 2, 0.5f);

    TapAt(overlay->btn_next->GetNode());
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_ShowAttribute), GuideManager::kFinished);
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_ShowBaseLine), GuideManager::kOngoing);
    // The tap has already made the next step ongoing, but its overlay comes with the following
    // frame, so one more step is needed before looking.
    engine.Step();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->settingId, 10003) << "the next frame shows the chain's next step";
}

TEST_F(GuideTipsPanelTest, AStepThatIsNotForcedEndsByAnyButtonOfItsScreen) {
    Ongoing(GuideId::Guide_MarketPanel_News);
    MarketPanel* market = OpenMarket();
    Run(0.5f);
    GuideTipsPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->settingId, 10015);
    EXPECT_FLOAT_EQ(overlay->bg_forceMask->GetColor().a, 0.f) << "a clear mask";
    // This is not the news button the step points at. The clear mask lets the touch through, and
    // any button of the screen is enough to finish the step.
    TapAt(market->btn_happyPlay->GetNode());
    EXPECT_EQ(Status(GuideId::Guide_MarketPanel_News), GuideManager::kFinished);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTipsPanelTest, ClosingAScreenPutsItsStepsAwayUnfinishedAndReopeningShowsThemAgain) {
    Ongoing(GuideId::Guide_ScorePanel_DrawCard);
    ScorePanel* home = OpenHome();
    ASSERT_NE(Overlay(), nullptr);
    home->Closed();
    Run(0.5f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_DrawCard), GuideManager::kOngoing);
    // The registry holds references to nodes of the closed screen, so its entries have to go with
    // it. The step's progress stays ongoing, which is why reopening shows it again.
    EXPECT_TRUE(GuideManager::Instance().guideParentTransDic.empty());
    OpenHome();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->settingId, 10009);
}

TEST_F(GuideTipsPanelTest, TheDemoCardsStepIsFinishedHoweverItsOverlayClosesAndTheNextOngoingStepFollows) {
    FinishTutorial(false);
    // Two steps are ongoing together, and the demo card's, 10001, is shown first. The second,
    // 10005, must wait and then appear without any tap.
    Ongoing(GuideId::Guide_ScorePanel_UseItemCard);
    Ongoing(GuideId::Guide_ScorePanel_ShowStatusContent);
    OpenHome();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->settingId, 10001);
    // A bag redraw drops the demo card: the finger has nothing to point at and the overlay goes.
    EventCenter::Call(EventDef::RoleBagDataChange);
    // Two frames give the overlay time to close by itself and the tutorial time to show the step
    // that was waiting.
    engine.Step(2);
    EXPECT_EQ(Status(GuideId::Guide_ScorePanel_UseItemCard), GuideManager::kFinished);
    ASSERT_NE(Overlay(), nullptr) << "an overlay that closed by itself does not hold the tutorial up";
    EXPECT_EQ(Overlay()->settingId, 10005);
}

TEST_F(GuideTipsPanelTest, ARegistrationTwiceKeepsTheFirstWithOneErrorLine) {
    Ongoing(GuideId::Guide_ScorePanel_Sleep);
    ScorePanel* home = OpenHome();
    // The capture begins after the home screen has registered its steps, so the one line counted
    // belongs to the repeated registration below.
    eng::Log::Capture log;
    GuideManager& guide = GuideManager::Instance();
    // A copy, not a reference, so it still holds the first registration even if the entry were
    // overwritten. The second one names a different button, which would make such a replacement
    // visible.
    const GuideFocusInfo first = guide.guideParentTransDic.at(10013);
    guide.AddGuideListener(10013, GuideFocusInfo{{eng::NodeRef(home->btn_tenfold->GetNode())}, eng::NodeRef(home->GetNode())});
    EXPECT_EQ(log.Count("请检查逻辑，引导的监听不应该重复，注销部分是否有误？"), 1);
    EXPECT_EQ(guide.guideParentTransDic.at(10013).focusedButton.front(), first.focusedButton.front());
}

TEST_F(GuideTipsPanelTest, AnIntroductionBelowRightOfAnObjectAtTheRightEdgeMovesLeftIntoView) {
    ScorePanel* home = OpenHome();
    // A row made by hand, to get a direction and an object the shipped steps do not have to offer.
    // The overlay is given its address, so it must stay alive until the overlay closes at the end
    // of the test.
    GuideSetting row;
    row.id = "10003";
    row.guideType = "0";
    row.isForced = "1";
    row.direction = "1";
    row.guideTips = "右边的竖线是满足线。";
    GuideFocusInfo focus{{eng::NodeRef(home->btn_nextDay->GetNode())}, eng::NodeRef(home->GetNode())};
    // At 0.98 of the screen's width there is almost no room to the right, so a box placed below
    // right of the button would run off the screen.
    home->btn_nextDay->GetNode()->Transform().SetPosition(eng::Camera::Main()->ViewportToWorldPoint({0.98f, 0.5f, 0}));
    GuideTipsPanel* overlay = manager.OpenPanel<GuideTipsPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true,
                                                                GuideTipsPanel::MakeArgs(&row, focus));
    ASSERT_NE(overlay, nullptr);
    const auto box = overlay->content->Transform().WorldCorners();
    const auto object = home->btn_nextDay->GetNode()->Transform().WorldCorners();
    // Corner 2 is the box's right side, which must end exactly at the border. The shift is
    // sideways only, so the top of the box still meets the bottom of the object.
    EXPECT_NEAR(box[2].x, overlay->rightBorder, 0.01f) << "moved left until it fits";
    EXPECT_NEAR(overlay->rightBorder, eng::Camera::Main()->ViewportToWorldPoint({1, 1, 0}).x, 0.01f);
    EXPECT_NEAR(box[1].y, object[0].y, 0.5f) << "still below the object";
    overlay->Closed();
}

TEST_F(GuideTipsPanelTest, ThePicturesOfAFingerStepAndOfAnIntroduction) {
    Ongoing(GuideId::Guide_ScorePanel_Sleep);
    OpenHome();
    ASSERT_NE(Overlay(), nullptr);
    screentest::ExpectTextsFit(Overlay()->GetNode());
    screentest::RenderAndKeep(*engine, "tutorial_finger.png");
    // Closing the home screen takes the finger step's overlay away with it, so the second half
    // opens a fresh screen with the introduction.
    Home()->Closed();
    Run(0.5f);

    Ongoing(GuideId::Guide_ScorePanel_ShowAttribute);
    OpenHome();
    GuideTipsPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    screentest::ExpectTextsFit(overlay->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "tutorial_introduction.png");
    // A simple sign that the page was really drawn: the button and the text area must differ in
    // colour, which a blank picture would not show.
    EXPECT_NE(screentest::ColourAt(pixels, overlay->btn_next), screentest::ColourAt(pixels, overlay->txt_info));
}

// Every shipped tip fits the finger's plate and the introduction box.
TEST_F(GuideTipsPanelTest, EveryShippedTipFitsItsPage) {
    ScorePanel* home = OpenHome();
    GuideFocusInfo focus{{eng::NodeRef(home->btn_nextDay->GetNode())}, eng::NodeRef(home->GetNode())};
    // Goes through the whole shipped list, so a tip added to the table is covered without touching
    // the test. All rows point at the same button, since only the size of the text matters here.
    for (const GuideSetting& row : DataManager::Instance().guideList) {
        GuideTipsPanel* overlay = manager.OpenPanel<GuideTipsPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true,
                                                                    GuideTipsPanel::MakeArgs(&row, focus));
        ASSERT_NE(overlay, nullptr) << row.id.value_or("");
        screentest::ExpectTextsFit(overlay->GetNode());
        overlay->Closed();
        // One frame between two rows lets the closed overlay go before the next one opens.
        engine.Step();
    }
}

}  // namespace
