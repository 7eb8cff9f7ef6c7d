// The notice, the help text, the video offer, the tooltip and the tutorial hooks, opened
// through the screen manager headless on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Log.h"
#include "game/data/setting/DialogueSetting.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/GuideService.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/TipsPanel.h"
#include "game/framework/TipsPlacement.h"

namespace {

using screentest::ScreenFixture;

// Answers the screens' data questions from plain fields, which a test sets before it opens a
// screen. CheckDiaologue always agrees, so whether a dialogue opens depends here on the status and
// the row.
class TestData : public GameDataSource {
public:
    float fate = 0;
    // Empty stands for a missing row.
    std::optional<DesInfo> desInfo;
    // With 0 a dialogue may open and with 2 it may not; empty means that the save has no record of
    // it.
    std::optional<int> dialogueStatus = 0;
    float FateCount() const override { return fate; }
    std::optional<DesInfo> GameStyleDesInfo(int) const override { return desInfo; }
    std::optional<int> DialogueStatus(int) const override { return dialogueStatus; }
    bool CheckDiaologue(int) const override { return true; }
    // Id 1 is the only one with a row, which makes 7 the missing row in the dialogue test. The
    // pointer leads to the member below, so it is valid as long as this source is.
    const DialogueSetting* DialogueRow(int id) const override { return id == 1 ? &row : nullptr; }
    DialogueSetting row;
};

// Writes each listener call as one line of text, so a test can compare kinds, ids and order of the
// calls at once. The trace belongs to the test; the guide only holds a pointer to it.
class TestGuide : public GuideService {
public:
    std::vector<std::string>* trace;
    bool forced = false;
    explicit TestGuide(std::vector<std::string>* t) : trace(t) {}
    void AddGuideListener(int id, const GuideFocusInfo& info) override {
        // The last number is how many buttons are focused: one button for id 10013 gives "add
        // 10013 1".
        trace->push_back("add " + std::to_string(id) + " " + std::to_string(info.focusedButton.size()));
    }
    void RemoveNewGuideListener(int id, bool finished) override {
        trace->push_back("remove " + std::to_string(id) + (finished ? " finished" : " unfinished"));
    }
    bool IsForced(int) const override { return forced; }
};

// A stand-in for the tutorial dialogue: keeps the row and the callback it was opened with.
class FakeDialoguePanel : public PanelBase {
    ENG_COMPONENT(FakeDialoguePanel)
public:
    const DialogueSetting* row = nullptr;
    std::function<void()> callback;
    void DataInit(const eng::Args& args) override {
        // Arguments are read by position: the row comes first and the callback second.
        row = eng::Arg<const DialogueSetting*>(args, 0, "test");
        callback = eng::Arg<std::function<void()>>(args, 1, "test");
    }
};

class GenericScreensTest : public ScreenFixture {
protected:
    // Not owned: it points into the installed source and must not be used after TearDown.
    TestData* data = nullptr;

    void SetUp() override {
        auto installed = std::make_unique<TestData>();
        // Taken before the move, because the unique_ptr is null afterwards.
        data = installed.get();
        GameDataSource::Install(std::move(installed));
    }
    void TearDown() override {
        // The installed services are reached through static calls, so they are taken out here to
        // keep one test's data from reaching the next.
        GameDataSource::Install(nullptr);
        GuideService::Install(nullptr);
    }

    // Each call pools one more notice. OpenFloatWindow hands back nothing that the tests use, so
    // they recognise the opened notice as the object they pooled.
    NoticeSingleView* PooledNotice() { return Pooled<NoticeSingleView>(PoolType::NoticeSingleView, {"txt_notice"}, {}); }
    static float Alpha(NoticeSingleView* notice) { return notice->noticeInfo->GetColor().a; }
};

}  // namespace

TEST_F(GenericScreensTest, ANoticeShowsForASecondFadesAndClosesAtTwoSeconds) {
    NoticeSingleView* notice = PooledNotice();
    manager.OpenFloatWindow("当前网络环境不稳定，请稍后再试");
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->GetNode()->Parent(), Layer(PanelType::HitPanel));
    EXPECT_EQ(notice->noticeInfo->GetText(), "当前网络环境不稳定，请稍后再试");
    engine.Step(9, 0.1f);  // 0.9 s
    EXPECT_FLOAT_EQ(Alpha(notice), 1);
    engine.Step(7, 0.1f);  // 1.6 s
    EXPECT_FLOAT_EQ(Alpha(notice), 0);
    // The background image fades together with the text; checking the text alone would miss a box
    // left standing.
    EXPECT_FLOAT_EQ(notice->GetComponent<eng::Image>()->GetColor().a, 0);
    EXPECT_TRUE(notice->IsOpen());
    // 9 + 7 + 5 = 21 frames of 0.1 s. Going one frame beyond the two seconds keeps the check clear
    // of rounding in the summed frame times.
    engine.Step(5, 0.1f);  // 2.1 s
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(pool.Count(PoolType::NoticeSingleView, false), 1u);
    notice->Closed();  // a second close does nothing
    EXPECT_EQ(pool.Count(PoolType::NoticeSingleView, false), 1u);

    manager.OpenFloatWindow("又一条");
    EXPECT_TRUE(notice->IsOpen()) << "the pooled notice is used again";
    // The fade left the text and the image at alpha 0, so opening has to set both back. Otherwise
    // a reused notice would be open but invisible.
    EXPECT_FLOAT_EQ(Alpha(notice), 1);
    EXPECT_FLOAT_EQ(notice->GetComponent<eng::Image>()->GetColor().a, 1);
}

TEST_F(GenericScreensTest, ThreeNoticesStandTogetherEachOnItsOwnTimer) {
    std::vector<NoticeSingleView*> notices{PooledNotice(), PooledNotice(), PooledNotice()};
    for (const char* text : {"一", "二", "三"}) {
        manager.OpenFloatWindow(text);
        // Spaces the openings 0.3 s apart. After the loop 0.9 s have passed, so the first notice
        // is still well within its two seconds.
        engine.Step(3, 0.1f);
    }
    for (NoticeSingleView* notice : notices) EXPECT_TRUE(notice->IsOpen());
    std::vector<std::string> texts;
    for (NoticeSingleView* notice : notices) texts.push_back(notice->noticeInfo->GetText());
    // The texts match in pooling order, so the pool hands out the object stored first. The checks
    // below need this, as they take notices[0] to be the first one opened.
    EXPECT_EQ(texts, (std::vector<std::string>{"一", "二", "三"}));
    // Opened at 0, 0.3 and 0.6 s: closed at 2, 2.3 and 2.6 s.
    engine.Step(12, 0.1f);  // 2.1 s
    EXPECT_FALSE(notices[0]->IsOpen());
    EXPECT_TRUE(notices[1]->IsOpen());
    engine.Step(3, 0.1f);  // 2.4 s
    EXPECT_FALSE(notices[1]->IsOpen());
    EXPECT_TRUE(notices[2]->IsOpen());
    engine.Step(3, 0.1f);  // 2.7 s
    EXPECT_FALSE(notices[2]->IsOpen());
}

TEST_F(GenericScreensTest, ANoticeDestroyedBeforeItsTimerEndsJustStops) {
    NoticeSingleView* notice = PooledNotice();
    manager.OpenFloatWindow("消失");
    engine.Step(5, 0.1f);
    // Destroyed after 0.5 s, with its closing still to come. The next 3 s run past that moment,
    // and the count of zero shows that the dead notice was not put back into the pool.
    eng::Node::Destroy(notice->GetNode());
    engine.Step(30, 0.1f);
    EXPECT_EQ(pool.Count(PoolType::NoticeSingleView, false), 0u);
}

TEST_F(GenericScreensTest, TheVideoOfferShowsTheFateTruncated) {
    auto* panel = Pooled<ADConfirmPanel>(PoolType::ADConfirmPanel, {"txt_content", "txt_fateCount"}, {"btn_confirm", "btn_cancel"});
    // 12.7 tells truncation from rounding: cutting gives "12", rounding would give "13".
    data->fate = 12.7f;
    bool confirmed = false;
    manager.OpenADConfirmPanel("看视频", "观看视频获得命运", [&] { confirmed = true; });
    EXPECT_EQ(panel->txt_fateCount->GetText(), "12");
    EXPECT_EQ(panel->txt_content->GetText(), "观看视频获得命运");
    // One click has to do both things: run the handler and close the panel.
    panel->btn_confirm->Click();
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(GenericScreensTest, HelpTextsBreakLinesAtBackslashN) {
    auto* panel = Pooled<DesInfoPanel>(PoolType::DesInfoPanel, {"txt_title", "txt_content"}, {"btn_close2"}, {"contentRect"});
    // The doubled backslash puts two characters, a backslash and an n, into the string. The panel
    // has to turn them into one real line break, hence the two lines expected below.
    data->desInfo = GameDataSource::DesInfo{"委托版", "第一行\\n第二行"};
    manager.OpenGameDesInfoPanel(GameDesInfoType::委托版);
    EXPECT_EQ(panel->GetNode()->Parent(), Layer(PanelType::HitPanel));
    EXPECT_EQ(panel->txt_title->GetText(), "委托版");
    EXPECT_EQ(panel->txt_content->GetText(), "第一行\n第二行");
    EXPECT_EQ(panel->txt_content->Lines().size(), 2u);
    panel->btn_close2->Click();
    EXPECT_FALSE(panel->IsOpen());

    // The panel was closed with two lines of text in it and is opened again here. An empty result
    // therefore also shows that the earlier text does not stay behind when the row is missing.
    data->desInfo.reset();
    eng::Log::Capture log;
    manager.OpenGameDesInfoPanel(GameDesInfoType::工作事件);
    EXPECT_TRUE(panel->IsOpen()) << "a missing row shows an empty help text";
    EXPECT_EQ(panel->txt_content->GetText(), "");
    EXPECT_TRUE(log.Contains("找不到帮助说明1008"));
}

TEST_F(GenericScreensTest, ATooltipSticksOutNoFurtherThanTheView) {
    auto* panel = Pooled<TipsPanel>(PoolType::TipsPanel, {}, {"btn_close"}, {"content"},
                                    [](eng::Node* root) { TextChild(root->Find("content"), "txt_info"); });
    // A target at the top of the view: a tooltip under it would fit; one above it would not.
    eng::Node* target = Child(Layer(PanelType::MainPanel), "target");
    target->Transform().SetAnchoredPosition({0, 900});
    // The camera shows 10 world units from bottom to top, the canvas's width beside them.
    const TipsPlacement::ViewBorders view{-5 * 1080.f / 1920, 5 * 1080.f / 1920, 5, -5};

    // The pivot names the edge of the tooltip that meets the target. LowerCenter puts the tooltip
    // above the target, where there is no room, so it is pushed down.
    manager.OpenTipsPanel(PivotPos::LowerCenter, target, "提示");
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->txt_info->GetText(), "提示");
    // The borders are in world units: 5 up and down, and 5 * 1080 / 1920 = 2.8125 to either side.
    // They are compared with a tolerance because they come out of float arithmetic.
    EXPECT_NEAR(panel->topBorder, view.top, 1e-4);
    EXPECT_NEAR(panel->rightBorder, view.right, 1e-4);
    EXPECT_NEAR(panel->leftBorder, view.left, 1e-4);
    EXPECT_NEAR(panel->downBorder, view.down, 1e-4);
    const auto corners = panel->content->Transform().WorldCorners();
    // Corners start at the bottom left and go on to the top left, so index 1 gives the top edge
    // and index 0 the left and bottom edges.
    EXPECT_NEAR(corners[1].y, view.top, 1e-4) << "moved down onto the top border";

    // Opens the same panel again while it is still open, now near the left border. Only the
    // horizontal position needs correcting, so the top edge must still meet the target's bottom
    // edge.
    target->Transform().SetAnchoredPosition({-500, 0});
    manager.OpenTipsPanel(PivotPos::UpperCenter, target, "提示");
    const auto moved = panel->content->Transform().WorldCorners();
    EXPECT_NEAR(moved[0].x, view.left, 1e-4) << "moved right onto the left border";
    EXPECT_NEAR(moved[1].y, target->Transform().WorldCorners()[0].y, 1e-4) << "hangs under the target";
}

TEST_F(GenericScreensTest, ClickingAPanelButtonFinishesItsFocusedStepUnlessForced) {
    std::vector<std::string> trace;
    auto guide = std::make_unique<TestGuide>(&trace);
    // Kept so that forced can be changed after the service has taken ownership.
    TestGuide* installed = guide.get();
    GuideService::Install(std::move(guide));
    auto* panel = Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel", "btn_other"});
    eng::Button* other = ButtonOf(panel, "btn_other");

    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "not forced");
        trace.clear();
        installed->forced = forced;
        manager.OpenConfirmPanel("确认", "内容");
        panel->AddGuideListener(GuideId::Guide_ScorePanel_Sleep, {panel->btn_confirm->GetNode()}, panel);
        // Marks the step as the one in focus; the click below can finish only a focused step.
        panel->OnNewGuideFocused(static_cast<int>(GuideId::Guide_ScorePanel_Sleep));
        // Registers through the panel instead of on the button itself. The handler is empty, so
        // whatever the click does to the guide comes from the panel.
        panel->AddBtnListener(other, [] {});
        other->Click();
        panel->Closed();
        // The click removes the listener as finished, unless the step is forced. Closing then
        // removes it as unfinished in both runs, so a forced run has two entries and the other has
        // three.
        const std::vector<std::string> expected =
            forced ? std::vector<std::string>{"add 10013 1", "remove 10013 unfinished"}
                   : std::vector<std::string>{"add 10013 1", "remove 10013 finished", "remove 10013 unfinished"};
        EXPECT_EQ(trace, expected);
        // Closing must also clear the panel's own record, or the step would still count as focused
        // when the pooled panel is opened again.
        EXPECT_EQ(panel->CurFocusedGuideId(), 0);
        EXPECT_TRUE(panel->GuideListenerList().empty());
    }
}

TEST_F(GenericScreensTest, TutorialDialoguesOpenOnlyWhenTheyMay) {
    eng::Log::Capture log;
    data->dialogueStatus = 2;
    EXPECT_FALSE(manager.OpenDialogPanel(1, {}));
    // Back to a status that may open, so that the missing row is the only reason left for the
    // refusal. The return value is false in each case here, and the log tells the reasons apart.
    data->dialogueStatus = 0;
    EXPECT_FALSE(manager.OpenDialogPanel(7, {})) << "no such row";
    EXPECT_TRUE(log.Contains("找不到对话配置7"));
    // A save without the dialogue's record could never mark it finished: it stays closed.
    data->dialogueStatus = std::nullopt;
    EXPECT_FALSE(manager.OpenDialogPanel(1, {}));
    EXPECT_EQ(log.Count("存档中没有对话1的记录"), 1);
    data->dialogueStatus = 0;
    // A dialogue that may start, but whose screen does not exist yet, reports that it did not open.
    EXPECT_FALSE(manager.OpenDialogPanel(1, {}));
    EXPECT_TRUE(log.Contains("无法打开界面DialoguePanel"));
}

TEST_F(GenericScreensTest, AnOpenedDialogueGetsItsRowAndCallback) {
    eng::Node* root = eng::Node::Create("DialoguePanel");
    auto* dialogue = root->AddComponent<FakeDialoguePanel>();
    // Stored under the type the manager asks for, so opening finds this object and needs no
    // template.
    pool.SaveObject(PoolType::DialoguePanel, root, false);
    bool called = false;
    EXPECT_TRUE(manager.OpenDialogPanel(1, [&] { called = true; }));
    // Compares addresses: the dialogue gets the data source's own row, not a copy of it.
    EXPECT_EQ(dialogue->row, &data->row);
    EXPECT_EQ(root->Parent(), Layer(PanelType::HitPanel));
    ASSERT_TRUE(dialogue->callback);
    dialogue->callback();
    EXPECT_TRUE(called);
}
