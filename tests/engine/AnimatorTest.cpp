/*
 * Runs the animator on a headless engine with fixed time steps and compares clips, frames and
 * events with small JSON controllers. Parse turns the text and a sprite resolver into a
 * controller; setting a parameter then chooses a clip at once, while engine steps move its frames
 * and deliver its events. The fixture records shown sprites and heard events in two lists, which
 * the tests read back.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/motion/IAnimationEventReceiver.h"
#include "engine/ui/Image.h"
#include "support/HeadlessEngine.h"

namespace {

// Half a clip frame at 10 frames a second, so two steps move a clip on by one frame.
constexpr float kFrame = 0.05f;

// Hears the animator's events; may destroy its node on one of them.
class Listener : public eng::Component, public eng::IAnimationEventReceiver {
    ENG_COMPONENT(Listener)
public:
    // The list is borrowed, not owned, and has to outlive the component.
    explicit Listener(std::vector<std::string>* heard) : heard_(heard) {}
    void OnAnimationEvent(const std::string& name) override {
        heard_->push_back(name);
        // Destroying the node destroys this listener as well, so the name is recorded first and no
        // member is touched afterwards.
        if (name == "Vanish") eng::Node::DestroyImmediate(GetNode());
    }

private:
    std::vector<std::string>* heard_;
};

// Stands in for the asset store: names starting with "missing" resolve to nothing, and others give
// a sprite that carries only its name.
eng::SpriteResolver NamedSprites() {
    return [](const std::string& name) -> std::optional<eng::Sprite> {
        if (name.starts_with("missing")) return std::nullopt;
        eng::Sprite s;
        s.name = name;
        return s;
    };
}

// A figure: silent below 0, two expressions above; and the item-use clip played once.
constexpr const char* kFigure = R"({
  "parameters": {"status": -1, "Blend": 0},
  "clips": [
    {"name": "happy", "frames": ["happy_0", "happy_1", "happy_2"], "fps": 10, "when": {"status": {"min": 1.5, "max": 2.5}}},
    {"name": "talk", "frames": ["talk_0", "talk_1"], "fps": 10, "when": {"status": {"min": 0.5}}},
    {"name": "use", "frames": ["use_0", "use_1", "use_2"], "fps": 10, "loop": false,
     "when": {"status": {"max": 0.5}, "Blend": {"min": 1.5}},
     "events": [{"frame": 1, "name": "Eat"}, {"frame": 2, "name": "Close"}]},
    {"name": "idle", "frames": ["idle_0"], "when": {"status": {"max": 0.5}}}
  ]})";

struct AnimatorFixture : ::testing::Test {
    // The two lists are declared before the engine and therefore destroyed after it, so they are
    // still there while the engine and its nodes go away. The node in turn needs the engine to
    // exist first.
    std::vector<std::string> heard;
    std::vector<std::string> shown;
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("figure", eng::Node::FindInScene("Canvas/MainPanel"));
    eng::Animator* animator = node->AddComponent<eng::Animator>();

    void SetUp() override {
        node->AddComponent<Listener>(&heard);
        // The setter goes in before the controller, because setting a controller shows its first
        // frame immediately; that is how idle_0 comes to lead the shown list.
        animator->SetSpriteSetter([this](const eng::Sprite& s) { shown.push_back(s.name); });
        animator->SetController(eng::AnimatorController::Parse("atr_101_panel", kFigure, NamedSprites()));
    }
    void Frames(int n) { engine.Step(n, kFrame); }
    std::string Last() const { return shown.empty() ? "" : shown.back(); }
};

}  // namespace

TEST_F(AnimatorFixture, ParametersChooseTheClipByTheirRanges) {
    struct Case {
        float status, blend;
        const char* clip;
    };
    // Clips are tried in the order of the asset and the first that fits wins. Status 2 fits both
    // happy and talk and gives happy; status 3 is past the 2.5 of happy and falls to talk. At 0.5
    // with Blend 2, talk wins over use, which shows that a minimum includes its own value.
    const Case cases[] = {{-1, 0, "idle"}, {1, 0, "talk"}, {2, 0, "happy"}, {3, 0, "talk"},
                          {-2, 0, "idle"}, {0, 2, "use"}, {0.5f, 2, "talk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Each call chooses anew, so a clip can be chosen between the two: Blend 2 already selects
        // use while status is still -2. The checks therefore wait for both.
        animator->SetFloat("Blend", c.blend);
        animator->SetFloat("status", c.status);
        EXPECT_EQ(animator->CurrentClip(), c.clip);
        EXPECT_EQ(Last(), std::string(c.clip) + "_0");
    }
}

TEST_F(AnimatorFixture, FramesFollowTheFrameRateAndLoop) {
    animator->SetFloat("status", 2);
    Frames(2);  // 0.1 s at 10 frames a second
    EXPECT_EQ(Last(), "happy_1");
    Frames(4);  // 0.3 s: round again
    EXPECT_EQ(Last(), "happy_0");
    // The setter runs once per frame change, not once per step: six steps add only three entries
    // after happy_0.
    EXPECT_EQ(shown, (std::vector<std::string>{"idle_0", "happy_0", "happy_1", "happy_2", "happy_0"}));
    // The same clip chosen again keeps running; another one starts from its first frame.
    animator->SetFloat("status", 2.2f);
    EXPECT_EQ(Last(), "happy_0");
    Frames(2);
    EXPECT_EQ(Last(), "happy_1");
    // Another clip shows its first frame right away, without waiting for a step.
    animator->SetFloat("status", 1);
    EXPECT_EQ(Last(), "talk_0");
}

TEST_F(AnimatorFixture, AOnceClipDeliversItsEventsAndHoldsItsLastFrame) {
    animator->SetFloat("Blend", 3);
    animator->SetFloat("status", 0);
    // Ten steps are 0.5 s and the clip lasts 0.3 s, so the time runs well past its end; the events
    // must still come once each and in order.
    Frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"Eat", "Close"}));
    EXPECT_EQ(Last(), "use_2");
    EXPECT_FALSE(animator->IsPlaying());
    // Stopped, then the same parameter value starts the clip again.
    animator->Stop();
    // The value is unchanged, yet it starts the clip after Stop. Setting a parameter is thus a
    // trigger too, and an animator that ignored equal values would stay on use_2.
    animator->SetFloat("Blend", 3);
    EXPECT_EQ(Last(), "use_0");
    Frames(10);
    EXPECT_EQ(heard.size(), 4u);
}

// Stop freezes the frame and not just the clip choice: six more steps, enough for a full round,
// leave happy_1 in place.
TEST_F(AnimatorFixture, StopHoldsTheFrameAndControllersSwapAtRunTime) {
    animator->SetFloat("status", 2);
    Frames(2);
    animator->Stop();
    Frames(6);
    EXPECT_EQ(Last(), "happy_1");

    constexpr const char* kOther = R"({"parameters": {"status": 1}, "clips": [{"name": "wave", "frames": ["wave_0", "wave_1"]}]})";
    // The clip has no conditions, so it fits at once, and playing resumes although the animator
    // was stopped before the swap.
    animator->SetController(eng::AnimatorController::Parse("atr_102_panel", kOther, NamedSprites()));
    EXPECT_EQ(animator->CurrentClip(), "wave");
    EXPECT_FLOAT_EQ(animator->GetFloat("status"), 1);  // the new controller's default
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorFixture, AReceiverMayDestroyItsNodeDuringAnEvent) {
    constexpr const char* kVanish = R"({"clips": [{"name": "go", "frames": ["a", "b"], "events": [{"frame": 1, "name": "Vanish"}]}]})";
    animator->SetController(eng::AnimatorController::Parse("atr_vanish", kVanish, NamedSprites()));
    // The event is delivered from inside the animator's own step, and its node is gone when the
    // call returns. The remaining steps must deliver nothing more, and the test must not use node
    // or animator from here on.
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"Vanish"}));
}

TEST(AnimatorController, MalformedAssetsGiveOneErrorAndAnInertAnimator) {
    // Beyond broken JSON and wrong types, the list covers a clip without a name, a rate of 0, a
    // condition on a parameter that was not declared, and an event on frame 1 of a one-frame clip,
    // whose only index is 0.
    const char* cases[] = {
        "not json",
        "[]",
        R"({"clips": 3})",
        R"({"clips": [{"frames": ["a"]}]})",
        R"({"clips": [{"name": "x", "frames": ["a"], "fps": 0}]})",
        R"({"clips": [{"name": "x", "frames": "a"}]})",
        R"({"parameters": {"status": "high"}, "clips": []})",
        R"({"clips": [{"name": "x", "frames": ["a"], "when": {"status": {"min": 1}}}]})",
        R"({"parameters": {"s": 0}, "clips": [{"name": "x", "frames": ["a"], "when": {"s": {"min": "1"}}}]})",
        R"({"clips": [{"name": "x", "frames": ["a"], "events": [{"frame": 1, "name": "E"}]}]})",
        R"({"clips": [{"name": "x", "frames": ["a"], "loop": "yes"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        eng::Log::Capture log;
        EXPECT_EQ(eng::AnimatorController::Parse("atr_bad", text, NamedSprites()), nullptr);
        // The controller's name has to appear in exactly one message, so one bad asset cannot
        // flood the log.
        EXPECT_EQ(log.Count("atr_bad"), 1);
    }
    testsupport::HeadlessEngine engine;
    auto* animator = eng::Node::Create("inert")->AddComponent<eng::Animator>();
    // A refused asset yields a null controller, so the animator has to accept null and go on
    // taking parameters and steps without a clip.
    animator->SetController(nullptr);
    animator->SetFloat("status", 1);
    engine.Step(3, kFrame);
    EXPECT_EQ(animator->CurrentClip(), "");
    EXPECT_FALSE(animator->IsPlaying());
}

TEST(AnimatorController, AMissingSpriteIsReportedAndKeepsItsFrame) {
    eng::Log::Capture log;
    auto controller = eng::AnimatorController::Parse(
        "atr_gap", R"({"clips": [{"name": "x", "frames": ["a", "missing_b", "c"], "events": [{"frame": 2, "name": "E"}]}]})",
        NamedSprites());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains("missing_b"));
    // The gap keeps its place in the list. If it were dropped, c would move to index 1 and the
    // event on frame 2 would point past the end.
    ASSERT_EQ(controller->Clips()[0].frames.size(), 3u);
    EXPECT_EQ(controller->Clips()[0].frames[1].texture, nullptr);
}

// No setter is installed here, so the frames go to the Image beside the animator. The image is
// added first and already shows idle_0 before any step.
TEST(Animator, FramesGoToTheImageOfTheNodeByDefault) {
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("itemAtrObj", eng::Node::FindInScene("Canvas/MainPanel"));
    auto* image = node->AddComponent<eng::Image>();
    auto* animator = node->AddComponent<eng::Animator>();
    animator->SetController(eng::AnimatorController::Parse("atr_item", kFigure, NamedSprites()));
    EXPECT_EQ(image->GetSprite().name, "idle_0");
    animator->SetFloat("status", 1);
    engine.Step(2, kFrame);
    EXPECT_EQ(image->GetSprite().name, "talk_1");
}
