// The curtain opened as start-up opens it, from the shipped template and pictures: each kind's
// look, sound and timing, the action run while the screen is covered, the confinement's curtain
// asked for by the model, and a picture of the sleep curtain half-way in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "screens/NightScreenFixture.h"

namespace {

// The cases open the curtain through the night fixture, step the engine by hand and read the
// panel's own fields. Nothing moves between steps, so a check made straight after a request sees
// just what the request itself did.
class MaskPanelTest : public NightScreenFixture {
protected:
    // Rounds to the nearest whole frame of 1/60 s: 0.05 s is 3 frames, and 0.125 s, which is 7.5
    // frames, becomes 8. Without the added 0.5 the cast would drop a frame whenever the product
    // fell just short of a whole number.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    // Compares exactly, with no tolerance, so the slide has to end on zero itself and not merely
    // near it.
    static bool Covered(const MaskPanel& curtain) {
        return curtain.maskContent->Transform().AnchoredPosition() == eng::Vec2{0, 0};
    }
    // The state before the first request and after each lift. The cover is parked one full width
    // to the left, at x = -1080 on this canvas, and a blend of -1 stands apart from the kinds'
    // values 0 to 3.
    static void ExpectAtRest(const MaskPanel& curtain) {
        EXPECT_FALSE(curtain.img_lock->raycastTarget) << "touches pass";
        EXPECT_EQ(curtain.maskContent->Transform().AnchoredPosition(), (eng::Vec2{-curtain.width, 0}));
        EXPECT_EQ(curtain.animator->GetFloat("Blend"), -1);
        EXPECT_FALSE(curtain.dayContent->ActiveSelf());
        EXPECT_EQ(curtain.dayContent->Transform().AnchoredPosition(), (eng::Vec2{-830, 412}));
        EXPECT_EQ(eng::EnabledOn<eng::Canvas>(*curtain.GetNode()), nullptr) << "the added canvas is gone";
    }
};

// One request and what it should show. Both times count from the request, and in each row the
// curtain is at rest 0.25 s after the action.
struct CurtainCase {
    EventDef event;
    bool withAction;
    const char* caption;
    float blend;
    // The background's colour straight after the request; the sleep curtain fades away from it
    // before the action runs.
    const char* tint;
    float actionAt;  // seconds after the request
    float restAt;
};

}  // namespace

// One curtain serves all the rows in turn, so a row that left something behind would spoil the
// next one.
TEST_F(MaskPanelTest, EachKindCoversTheScreenRunsItsActionCoveredAndLiftsAtItsTime) {
    MaskPanel* curtain = OpenCurtain();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->width, 1080);
    EXPECT_EQ(curtain->maskContent->Transform().Size(), (eng::Vec2{1080, 1920})) << "sized to the canvas";
    ExpectAtRest(*curtain);

    // Sleep is listed with and without an action because the curtain has to come down and lift on
    // the same timing when there is nothing to run.
    const CurtainCase cases[] = {
        {EventDef::MaskPanelUseToSleep, true, "ZzzzZzzz", 0, "#9BA2CC", 1.5f, 1.75f},
        {EventDef::MaskPanelUseToSleep, false, "ZzzzZzzz", 0, "#9BA2CC", 1.5f, 1.75f},
        {EventDef::MaskPanelUseToConfinement, true, "被关进小黑屋了...", 1, "#A6AFC3", 2.25f, 2.5f},
        {EventDef::MaskPanelUseToMarket, true, "正在去放风的路上...", 2, "#98C8E7", 0.5f, 0.75f},
        {EventDef::MaskPanelUseToHome, true, "正在回牢房的路上...", 3, "#98C8E7", 0.5f, 0.75f},
    };
    AudioManager& audio = AudioManager::Instance();
    for (const CurtainCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.event)) + (c.withAction ? "" : " without an action"));
        // Started again for each row, since a trip stops it: without this the row for the way home
        // would find the music already silent and its check would prove nothing.
        audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
        const double start = eng::Time::Now();
        std::optional<double> ranAt;
        bool coveredWhenRun = false;
        // Holds references to this round's locals, so it has to run before the round ends. The
        // steps below go 0.05 s past the rest time, which leaves room for that.
        const auto action = [&] {
            ranAt = eng::Time::Now() - start;
            coveredWhenRun = Covered(*curtain) && curtain->img_lock->raycastTarget;
        };
        if (c.withAction) EventCenter::Call(c.event, std::vector<EventCenter::Callback>{action});
        else EventCenter::Call(c.event);

        EXPECT_TRUE(curtain->img_lock->raycastTarget) << "touches are caught at once";
        EXPECT_EQ(curtain->txt_content->GetText(), c.caption);
        EXPECT_EQ(curtain->animator->GetFloat("Blend"), c.blend);
        EXPECT_EQ(curtain->dayContent->ActiveSelf(), c.event == EventDef::MaskPanelUseToSleep);
        EXPECT_EQ(curtain->bg->GetColor(), *eng::Color::FromHex(c.tint));
        // Asserted before use, because the canvas that lifts the curtain above the other layers is
        // there only while the curtain is in use.
        const eng::Canvas* raised = eng::EnabledOn<eng::Canvas>(*curtain->GetNode());
        ASSERT_NE(raised, nullptr);
        EXPECT_EQ(raised->SortingLayerName(), "Front");
        EXPECT_EQ(raised->SortingOrder(), 3);
        // The confinement's sound plays on the second source, over the home music, which goes on.
        if (c.event == EventDef::MaskPanelUseToConfinement) {
            EXPECT_TRUE(audio.isAudioSourcePlaying(AudioSourceType::BGM2, AudioClipName::Confinement));
            EXPECT_TRUE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home));
        } else {
            EXPECT_EQ(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home),
                      c.event == EventDef::MaskPanelUseToSleep)
                << "a trip stops the music";
        }

        // Stops three frames short of the action: for sleep that is 1.45 s of 1.5 s.
        Run(c.actionAt - 0.05f);
        EXPECT_FALSE(ranAt) << "not before its time";
        if (c.event == EventDef::MaskPanelUseToSleep) {
            EXPECT_EQ(curtain->dayContent->Transform().AnchoredPosition(), (eng::Vec2{0, 412}));
            EXPECT_EQ(curtain->bg->GetColor(), *eng::Color::FromHex("#98C8E7")) << "the tint has faded";
        }
        // Crosses the moment of the action and ends 0.05 s after it, while the cover is still on
        // its way out.
        Run(0.1f);
        if (c.withAction) {
            ASSERT_TRUE(ranAt);
            // An action can start only on a frame, so the time may be off by up to a frame and a
            // half, 0.025 s.
            EXPECT_NEAR(*ranAt, c.actionAt, 1.5 / 60);
            EXPECT_TRUE(coveredWhenRun);
        }
        EXPECT_FALSE(audio.isAudioSourcePlaying(AudioSourceType::BGM2, AudioClipName::None)) << "the second source stops";
        EXPECT_TRUE(curtain->img_lock->raycastTarget) << "still down while the cover slides out";
        // Ends 0.05 s past the rest time: for sleep 1.55 + 0.25 = 1.80 s against 1.75 s.
        Run(c.restAt - c.actionAt);
        ExpectAtRest(*curtain);
    }
}

TEST_F(MaskPanelTest, TheBackgroundTextureScrollsByItsTemplateSpeed) {
    MaskPanel* curtain = OpenCurtain();
    ASSERT_NE(curtain, nullptr);
    // With a speed of zero the comparison below would also pass for a texture that stands still.
    ASSERT_GT(curtain->bg_off_y, 0.f) << "the template gives the speed";
    const eng::Rect before = curtain->img_bg->UvRect();
    // Over exactly one second the shift equals the speed; the tolerance takes up the rounding of
    // sixty small additions.
    Run(1.f);
    EXPECT_NEAR(curtain->img_bg->UvRect().x - before.x, curtain->bg_off_x, 1e-3);
    EXPECT_NEAR(curtain->img_bg->UvRect().y - before.y, curtain->bg_off_y, 1e-3);
}

// A confinement asks for its curtain; the warden's report of the days in the dark room opens
// only under the cover, 2.25 s later, and stays when the curtain lifts.
TEST_F(MaskPanelTest, AConfinementsCurtainCoversTheJumpAndOpensTheReleaseReport) {
    MaskPanel* curtain = OpenCurtain();
    ASSERT_NE(curtain, nullptr);
    // The test calls no curtain event itself, so the caption checked next shows that the model
    // asked for it.
    Data().Confinement(3, false);
    EXPECT_EQ(curtain->txt_content->GetText(), "被关进小黑屋了...");
    EXPECT_EQ(World().day(), 13) << "the calendar jumps at once";
    // 2.2 s is just short of the cover's 2.25 s, the next step reaches 2.3 s, and the last one 2.6
    // s, past the lift at 2.5 s.
    Run(2.2f);
    EXPECT_EQ(Report(), nullptr) << "nothing shows before the screen is covered";
    Run(0.1f);
    NewDayPanel* report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(curtain->img_lock->raycastTarget) << "the curtain is still down";
    EXPECT_EQ(report->txt_newDayInfo->GetText(), "你从小黑屋放出来了");
    EXPECT_EQ(report->txt_newDayCost->GetText(), "<sprite=1>=10    <sprite=2>=10    <sprite=3>=10    <sprite=0>=10    ");
    Run(0.3f);
    ExpectAtRest(*curtain);
    EXPECT_TRUE(report->IsOpen());
    screentest::ExpectTextsFit(report->GetNode());
}

// The sleep curtain 0.125 s after the request, kept as screenshots/curtain_midway.png: the left
// part of the screen is under the tinted cover with its sleep picture sliding in, the right part
// still shows the (empty, dark) scene behind it.
TEST_F(MaskPanelTest, ThePictureOfTheSleepCurtainHalfWayIn) {
    MaskPanel* curtain = OpenCurtain();
    ASSERT_NE(curtain, nullptr);
    EventCenter::Call(EventDef::MaskPanelUseToSleep);
    // Set after the request, so that the fit check and the kept picture work on a known, long tip.
    curtain->txt_tips->SetText("每周一会有两个人准备了工作事件，见到他们头上的标记就去看看。");
    Run(0.125f);
    // The cover is 1080 wide and sits at x = 0 when it is fully in, so adding 540 gives its
    // centre. A centre between 100 and 400 puts its right edge between 640 and 940: column 40 is
    // covered and column 1040 is not, which the samples below rely on.
    const float centre = curtain->maskContent->Transform().AnchoredPosition().x + 540;  // in picture pixels
    ASSERT_GT(centre, 100);
    ASSERT_LT(centre, 400);
    screentest::ExpectTextsFit(curtain->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "curtain_midway.png");
    const Rgb covered = At(pixels, 40, 1800);
    const Rgb open = At(pixels, 1040, 1800);
    EXPECT_GT(covered.b, 180) << "the pale blue cover";
    EXPECT_GT(covered.b, covered.r);
    EXPECT_LT(open.r + open.g + open.b, 90) << "the scene behind";
    // Sampled at the cover's moving centre, not at a fixed column, so the point follows the slide.
    const Rgb picture = At(pixels, static_cast<int>(centre), 1040);  // the sleep picture's plate under the bunk
    EXPECT_LT(picture.r + picture.g + picture.b, 3 * 100) << "the slate plate of the sleep picture";
}
