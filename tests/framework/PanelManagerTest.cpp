/*
 * Opens and closes screens through the panel manager, with pooled test objects in place of loaded
 * templates. Each opening takes an object from the pool, puts it under a layer and passes it the
 * arguments; closing returns it, so the tests can follow one object through several openings. They
 * also cover child views, opening animations, the queue of the event popup, refused openings and
 * the recording of open requests. Where a call only returns null, the captured log shows the
 * reason.
 */
#include "game/framework/PanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/motion/Tweens.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventPopupQueue.h"
#include "game/framework/NoticeSingleView.h"
#include "support/TestPaths.h"

namespace {

using screentest::ScreenFixture;

// A stand-in for the event popup: shows one event and queues the rest.
class FakeEventPanel : public PanelBase, public EventPopupQueue {
    ENG_COMPONENT(FakeEventPanel)
public:
    // shown grows when the panel is opened and queued when an event is handed to a panel already
    // open, so a test can tell which way an event took.
    std::vector<std::string> shown, queued;
    EventData last;
    // Runs for each opening, so last always holds the record of the latest one.
    void DataInit(const eng::Args& args) override {
        last = eng::Arg<EventData>(args, 0, "test");
        shown.push_back(last.content);
    }
    void AddNextEvent(EventData data) override { queued.push_back(data.content); }
};

// A stand-in for a small view that belongs to a panel.
class ChildView : public SingleViewBase {
    ENG_COMPONENT(ChildView)
};

class PanelManagerTest : public ScreenFixture {
protected:
    ConfirmPanel* PooledConfirm() {
        return Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel"});
    }
    std::string ShownContent(ConfirmPanel* panel) { return panel->txt_content->GetText(); }
};

}  // namespace

TEST_F(PanelManagerTest, OpeningAnOpenKindClosesItAndShowsTheNewArguments) {
    ConfirmPanel* pooled = PooledConfirm();
    std::string ran;
    manager.OpenConfirmPanel("确认", "第一", [&] { ran += "confirm1"; }, [&] { ran += "cancel1"; });
    ConfirmPanel* first = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_EQ(first, pooled);
    EXPECT_EQ(first->GetNode()->Parent(), Layer(PanelType::MainPanel));
    EXPECT_EQ(ShownContent(first), "第一");

    // Leaves out the cancel handler. The handlers of the first opening must be replaced and not
    // added to, which the click below checks: only confirm2 runs.
    manager.OpenConfirmPanel("确认", "第二", [&] { ran += "confirm2"; });
    ConfirmPanel* second = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_EQ(second, pooled) << "the same pooled object, opened again";
    EXPECT_EQ(ShownContent(second), "第二");
    EXPECT_EQ(ran, "") << "closing by reopening runs no handler";

    second->btn_confirm->Click();
    EXPECT_EQ(ran, "confirm2");
    EXPECT_EQ(manager.OpenedPanel(PoolType::ConfirmPanel), nullptr);
    EXPECT_FALSE(pooled->GetNode()->ActiveSelf());
    // One object served both openings and is back in the pool once, not once per opening.
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 1u);
}

TEST_F(PanelManagerTest, AConfirmHandlerMayOpenTheNextConfirm) {
    PooledConfirm();
    // The handler opens the same kind of dialog from inside the click. The panel has to close
    // before it runs the handler; closing afterwards would shut the new dialog, which uses the
    // same pooled object.
    manager.OpenConfirmPanel("确认", "第一", [&] { manager.OpenConfirmPanel("确认", "第二"); });
    manager.OpenedPanel(PoolType::ConfirmPanel)->GetComponent<ConfirmPanel>()->btn_confirm->Click();
    auto* shown = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_NE(shown, nullptr) << "the dialog the handler opened stays open";
    EXPECT_EQ(ShownContent(shown), "第二");
    EXPECT_TRUE(shown->GetNode()->ActiveSelf());
}

TEST_F(PanelManagerTest, ADialogWithoutHandlersJustClosesAndASecondCloseDoesNothing) {
    ConfirmPanel* panel = PooledConfirm();
    int closedEvents = 0;
    // Kept in a variable because the removal below needs the same handler. It counts into a local,
    // so it has to be gone before the test returns.
    const EventCenter::Handler counter = [&](const eng::Args&) { ++closedEvents; };
    EventCenter::AddListener(EventDef::OnPanelClosed, counter);
    for (const char* button : {"btn_confirm", "btn_cancel"}) {
        SCOPED_TRACE(button);
        manager.OpenConfirmPanel("确认", "内容");
        ButtonOf(panel, button)->Click();
        EXPECT_FALSE(panel->IsOpen());
        panel->Closed();
    }
    EventCenter::RemoveListener(EventDef::OnPanelClosed, counter);
    // Two openings and four attempts to close: a click and a direct call each time. Only the close
    // that really closes the panel sends the event.
    EXPECT_EQ(closedEvents, 2);
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 1u);
}

TEST_F(PanelManagerTest, OpeningWithoutAParentOrALayerIsRefused) {
    eng::Log::Capture log;
    // Without a parent the opening stops with a message, so no object has to be pooled for this
    // test.
    EXPECT_EQ(manager.OpenPanel<ConfirmPanel>(nullptr, true, {}), nullptr);
    EXPECT_TRUE(log.Contains("将要打开的面板没有设定父类"));
    EXPECT_EQ(manager.OpenSingleView<NoticeSingleView>(nullptr, true, {}), nullptr);
    EXPECT_TRUE(log.Contains("将要打开的SingleView没有设定父类"));
    // DialogPanel is a panel type with no layer assigned to it, so the lookup logs this and
    // returns null.
    EXPECT_EQ(manager.GetParentOfPanel(PanelType::DialogPanel), nullptr);
    EXPECT_TRUE(log.Contains("试图寻找未定义的父物体类型"));
}

TEST_F(PanelManagerTest, AClassNamedLikeNoScreenIsReportedAndStillOpens) {
    eng::Node* node = eng::Node::Create("ChildView");
    auto* view = node->AddComponent<ChildView>();
    // The class name matches no pool type, so the manager looks under None. The object is stored
    // there for it to find.
    pool.SaveObject(PoolType::None, node, false);
    eng::Log::Capture log;
    EXPECT_EQ(manager.OpenSingleView<ChildView>(Layer(PanelType::HitPanel), true, {}), view);
    EXPECT_TRUE(log.Contains("面板预制体名字设定有误"));
    EXPECT_TRUE(view->IsOpen());
}

TEST_F(PanelManagerTest, LayersAreFoundAgainAfterTheSceneIsLoadedAgain) {
    eng::Node* before = Layer(PanelType::HitPanel);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before, eng::Node::FindInScene("Canvas/HitPanel"));
    // Even None has a place: it stands for the camera's node.
    EXPECT_EQ(Layer(PanelType::None), eng::Node::FindInScene("Main Camera"));

    // Destroys a layer behind the manager's back. The lookup must then report it as missing and
    // not return an old pointer.
    eng::Node::DestroyImmediate(eng::Node::FindInScene("Canvas/BackPanel"));
    eng::Log::Capture log;
    EXPECT_EQ(Layer(PanelType::BackPanel), nullptr);
    EXPECT_TRUE(log.Contains("当前场景找不到该父物体Canvas/BackPanel"));

    engine->Scenes().LoadScene("MainScene");
    engine.Step();
    eng::Node* after = Layer(PanelType::HitPanel);
    ASSERT_NE(after, nullptr);
    // Compared with a new search and not with before, whose node went away with the old scene.
    EXPECT_EQ(after, eng::Node::FindInScene("Canvas/HitPanel"));
    EXPECT_NE(Layer(PanelType::BackPanel), nullptr);
}

TEST_F(PanelManagerTest, ClosingAPanelClosesItsChildViews) {
    ConfirmPanel* panel = PooledConfirm();
    manager.OpenConfirmPanel("确认", "内容");
    // Views of a kind without a pool type: each open makes its own from the objects given.
    const auto openView = [&](eng::Node* parent) {
        eng::Node* node = eng::Node::Create("ChildView");
        auto* made = node->AddComponent<ChildView>();
        // Stored just before it is opened, so the None queue holds this one object and the manager
        // must return exactly it.
        pool.SaveObject(PoolType::None, node, false);
        EXPECT_EQ(manager.OpenSingleView<ChildView>(parent, true, {}), made);
        return made;
    };
    const std::vector<ChildView*> views{openView(panel->GetNode()), openView(panel->GetNode())};
    // A view below a child of the panel is not the panel's own.
    ChildView* deep = openView(panel->txt_content->GetNode());

    panel->Closed();
    for (ChildView* view : views) {
        EXPECT_FALSE(view->IsOpen());
        // A closed view goes back to the pool and so leaves the panel. Left below it, the view
        // would appear again with the panel's next opening.
        EXPECT_FALSE(view->GetNode()->IsChildOf(panel->GetNode()));
    }
    // Only direct children are closed with the panel; this view hangs one level deeper.
    EXPECT_TRUE(deep->IsOpen());
}

TEST_F(PanelManagerTest, TheCloseButtonOfAScaledInPanelWaitsForTheAnimation) {
    ConfirmPanel* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel", "btn_close"},
                                               {"content"});
    // Set before opening, because the style decides how the panel starts. The name below tells the
    // panel which node to scale.
    panel->showStyle = PanelShowStyle::ScaleToShowUp;
    panel->trans_contentName = "content";
    manager.OpenConfirmPanel("确认", "内容");
    eng::Node* content = panel->trans_content;
    ASSERT_NE(content, nullptr);
    // Scaling starts from zero at once, before a frame has run, so the content is not seen at full
    // size first.
    EXPECT_EQ(content->Transform().LocalScale(), (eng::Vec2{0, 0}));
    EXPECT_FALSE(panel->btn_close->Interactable());
    // Still locked at 8 * 0.05 = 0.40 s and free at 0.50 s. The animation ends somewhere between,
    // so a small change of its length would not break the test.
    engine.Step(8, 0.05f);  // 0.40 s
    EXPECT_FALSE(panel->btn_close->Interactable());
    engine.Step(2, 0.05f);  // 0.50 s
    EXPECT_TRUE(panel->btn_close->Interactable());
    EXPECT_FLOAT_EQ(content->Transform().LocalScale().x, 1);

    panel->btn_close->Click();
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(PanelManagerTest, AButtonThatClosesItsPanelStillClicks) {
    const std::string assets = testsupport::BuiltAssets().string();
    std::string error;
    // The click sound is a real clip, so this test needs the built assets.
    ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
    ConfirmPanel* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel", "btn_close"});
    for (const char* button : {"btn_close", "btn_confirm", "btn_cancel"}) {
        SCOPED_TRACE(button);
        manager.OpenConfirmPanel("确认", "内容");
        // Cleared after opening, so the list holds only what the click itself plays.
        eng::Audio::Recording()->Clear();
        ButtonOf(panel, button)->Click();
        EXPECT_FALSE(panel->IsOpen());
        const auto& records = eng::Audio::Recording()->Records();
        // The click closes the panel in the middle of its own handling, and the sound must still
        // be played, exactly once.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records.back().clip, "se_click");
        EXPECT_TRUE(records.back().oneShot);
    }
}

TEST_F(PanelManagerTest, OpeningTweensStopWhenThePanelClosesOrIsDestroyed) {
    for (PanelShowStyle style : {PanelShowStyle::ScaleToShowUp, PanelShowStyle::MoveToShowUp}) {
        SCOPED_TRACE(EnumName(style));
        ConfirmPanel* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel"});
        panel->showStyle = style;
        manager.OpenConfirmPanel("确认", "内容");
        engine.Step(2, 0.05f);
        // Makes sure that an animation is really under way 0.1 s after opening; otherwise the zero
        // counts below would prove nothing.
        ASSERT_GT(eng::Tweens::RunningCount(), 0u);
        panel->Closed();
        // The count is read one frame after closing, when the stopped tweens have been cleared.
        engine.Step();
        EXPECT_EQ(eng::Tweens::RunningCount(), 0u);

        manager.OpenConfirmPanel("确认", "内容");
        engine.Step();
        // Destroys the panel during its second opening, without closing it. The next style then
        // starts with a new panel.
        eng::Node::Destroy(panel->GetNode());
        engine.Step(2);
        EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
    }
}

TEST_F(PanelManagerTest, RotationToShowUpOpensAtOnce) {
    ConfirmPanel* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel", "btn_close"});
    panel->showStyle = PanelShowStyle::RotationToShowUp;
    manager.OpenConfirmPanel("确认", "内容");
    // Checked without a single frame in between: this style plays no animation, so the button is
    // free and the scale is 1 straight away.
    EXPECT_TRUE(panel->btn_close->Interactable());
    EXPECT_EQ(panel->GetNode()->Transform().LocalScale(), (eng::Vec2{1, 1}));
}

TEST_F(PanelManagerTest, EventsReportedWhileThePopupIsOpenAreQueuedOnIt) {
    eng::Node* root = eng::Node::Create("EventHappenPanel");
    auto* popup = root->AddComponent<FakeEventPanel>();
    pool.SaveObject(PoolType::EventHappenPanel, root, false);

    manager.OpenEventHappenPanel("一", "a:1", std::nullopt);
    manager.OpenEventHappenPanelWithAction("二", std::nullopt, "标题", [] {});
    manager.OpenEventHappenPanel("三", "", std::nullopt);
    // Only the first event opens the popup. The next two find it open and are handed to
    // AddNextEvent in order, whichever of the two open methods was used.
    EXPECT_EQ(popup->shown, std::vector<std::string>{"一"});
    EXPECT_EQ(popup->queued, (std::vector<std::string>{"二", "三"}));
    EXPECT_EQ(root->Parent(), Layer(PanelType::MainPanel));
    // The last sibling is drawn over the others, so the popup has to be the last child of its
    // layer.
    EXPECT_EQ(root->SiblingIndex(), static_cast<int>(root->Parent()->ChildCount()) - 1);

    popup->Closed();
    manager.OpenEventHappenPanel("四", std::nullopt, std::nullopt);
    EXPECT_EQ(popup->shown, (std::vector<std::string>{"一", "四"}));
}

TEST_F(PanelManagerTest, ThePopupGetsTheParsedRecord) {
    eng::Node* root = eng::Node::Create("EventHappenPanel");
    auto* popup = root->AddComponent<FakeEventPanel>();
    pool.SaveObject(PoolType::EventHappenPanel, root, false);
    bool called = false;
    // Entries are split at the bar, and name from value at the colon. The name a comes twice and
    // the later value wins: a becomes 3 and b is 2.
    manager.OpenEventHappenPanelWithAction("内容", "a:1|b:2|a:3", std::nullopt, [&] { called = true; });
    // No title was passed, so the record gets the default one.
    EXPECT_EQ(popup->last.title, "事件");
    EXPECT_EQ(popup->last.content, "内容");
    EXPECT_EQ(*popup->last.effectDic.Find("a"), "3");
    EXPECT_EQ(*popup->last.effectDic.Find("b"), "2");
    ASSERT_TRUE(popup->last.callback);
    popup->last.callback();
    EXPECT_TRUE(called);
}

TEST_F(PanelManagerTest, AScreenWhoseTemplateLacksAWidgetStaysClosedAndNamesIt) {
    eng::Log::Capture log;
    // The template's button is named btn_cancle, so the search for btn_cancel finds nothing.
    ConfirmPanel* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancle"});
    manager.OpenConfirmPanel("确认", "内容");
    // A missing widget stops the opening as a whole; the panel is not shown half bound. Its object
    // goes back to the pool, as the last check shows.
    EXPECT_EQ(manager.OpenedPanel(PoolType::ConfirmPanel), nullptr);
    EXPECT_EQ(panel->MissingFields(), std::vector<std::string>{"btn_cancel"});
    EXPECT_TRUE(log.Contains("界面ConfirmPanel缺少控件btn_cancel"));
    EXPECT_TRUE(log.Contains("无法打开界面ConfirmPanel：缺少控件btn_cancel"));
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 1u) << "back in the pool";
}

TEST_F(PanelManagerTest, OpenRequestsAreRecordedWhileRecordingEvenWhenNothingOpens) {
    manager.OpenGameOverPanel(GameOverType::Ersi, false);  // before recording: not kept
    manager.RecordOpenRequests(true);
    manager.OpenGameOverPanel(GameOverType::Ersi, true);
    // Refused for want of a parent, yet still recorded: the request is noted before the checks
    // that may stop it.
    manager.OpenPanel<ConfirmPanel>(nullptr, true, {});
    ASSERT_EQ(manager.OpenRequests().size(), 2u);
    const PanelManager::OpenRequest& gameOver = manager.OpenRequests()[0];
    EXPECT_EQ(gameOver.name, "GameOverPanel");
    EXPECT_EQ(eng::Arg<GameOverType>(gameOver.args, 0, "test"), GameOverType::Ersi);
    EXPECT_TRUE(eng::Arg<bool>(gameOver.args, 1, "test"));
    EXPECT_EQ(manager.OpenRequests()[1].name, "ConfirmPanel");
    manager.RecordOpenRequests(false);
    manager.OpenGameOverPanel(GameOverType::Ersi, true);
    // Turning recording off also empties the list: the two earlier requests are gone and the last
    // call was not added.
    EXPECT_TRUE(manager.OpenRequests().empty());
}
