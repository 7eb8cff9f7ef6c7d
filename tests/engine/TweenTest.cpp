/*
 * Checks single tweens on a headless engine: values at given times, callbacks, killing, lost
 * targets, time scaling, awaiting from a routine and tweens on real widgets. TweenFixture supplies
 * a node and a Probe component as targets, and Frames advances the engine by a fixed step. The
 * table kCases holds the value checks as data; one test runs all its rows on the same node, so it
 * resets the node before each row and kills the tweens after it. The tweens are kept outside any
 * engine object, which the test with two engines looks at.
 */
#include "engine/motion/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so frame counts land on exact times

// A stand-in for a widget with a colour and a text.
class Probe : public eng::Component {
    ENG_COMPONENT(Probe)
public:
    eng::Color color = eng::Color::White();
    std::string text;
    // Image and Text have functions of these names too. Fade takes its target's type as a template
    // parameter, so a plain component such as this can stand in for a widget.
    eng::Color GetColor() const { return color; }
    void SetColor(eng::Color c) { color = c; }
    void SetText(std::string t) { text = std::move(t); }
};

struct TweenFixture : ::testing::Test {
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("target", eng::Node::FindInScene("Canvas/MainPanel"));
    // Belongs to the node, so destroying the node takes this target away too.
    Probe* probe = node->AddComponent<Probe>();
    void Frames(int n) { engine.Step(n, kFrame); }
    float AnchoredX() const { return node->Transform().AnchoredPosition().x; }
};

struct TweenCase {
    const char* name;
    // Starts the tween, after first setting the start state where a row needs one that the common
    // reset does not give.
    std::function<eng::Tween(eng::Node*, Probe*)> make;
    // Reduces the result to one number. The typed-text row gives 1 for exactly the expected string
    // and 0 otherwise: tags take no time, so of its four visible characters three are shown after
    // 0.75 s, with the colour tag already closed.
    std::function<float(eng::Node*, Probe*)> read;
    // Steps of 0.125 s, so 8 are one second. For tweens of 1 s, 10 frames are 1.25 s: a restarting
    // loop stands at 25 and a yoyo, on its way back, at 75. After 82 frames, 10.25 s, an endless
    // restart stands at 25 again.
    int frames;
    float expected;
};

// The Probe parameter is unused; it is there so that the function fits TweenCase::read.
float X(eng::Node* n, Probe*) { return n->Transform().AnchoredPosition().x; }

const std::vector<TweenCase> kCases = {
    {"linear half way", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear); }, X, 4, 50},
    {"default out-quad half way", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1); }, X, 4, 75},
    {"in-sine half way", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::InSine); }, X, 4, 29.2893f},
    {"ends on the end value", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1); }, X, 8, 100},
    {"stays at the end", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1); }, X, 20, 100},
    {"zero duration jumps at once", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 0); }, X, 1, 100},
    {"zero duration never loops", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 0).SetLoops(-1, eng::LoopType::Yoyo); }, X, 3, 100},
    {"delay holds the start", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetDelay(0.5f); }, X, 4, 0},
    {"delay then runs", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetDelay(0.5f); }, X, 8, 50},
    {"relative offset", [](eng::Node* n, Probe*) { n->Transform().SetAnchoredPosition({10, 0}); return eng::Tweens::AnchorPosX(n, 100, 1).SetRelative().SetEase(eng::Ease::Linear); }, X, 4, 60},
    {"anchored y only", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPos(n, {40, 80}, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().AnchoredPosition().y; }, 2, 20},
    {"local move y", [](eng::Node* n, Probe*) { return eng::Tweens::LocalMoveY(n, 20, 0.5f).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalPosition().y; }, 2, 10},
    {"local move keeps x", [](eng::Node* n, Probe*) { n->Transform().SetLocalPosition({7, 0, 0}); return eng::Tweens::LocalMoveY(n, 20, 0.5f); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalPosition().x; }, 2, 7},
    {"world move", [](eng::Node* n, Probe*) { return eng::Tweens::Move(n, {0, 2, 0}, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().Position().y; }, 4, 1},
    {"world move x", [](eng::Node* n, Probe*) { return eng::Tweens::MoveX(n, -4, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().Position().x; }, 2, -1},
    {"uniform scale", [](eng::Node* n, Probe*) { n->Transform().SetLocalScale({0, 0}); return eng::Tweens::Scale(n, 1.1f, 0.25f).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalScale().y; }, 1, 0.55f},
    {"scale x keeps y", [](eng::Node* n, Probe*) { return eng::Tweens::ScaleX(n, 3, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalScale().y; }, 4, 1},
    {"scale x", [](eng::Node* n, Probe*) { return eng::Tweens::ScaleX(n, 3, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalScale().x; }, 4, 2},
    {"local rotation", [](eng::Node* n, Probe*) { return eng::Tweens::LocalRotate(n, 90, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().LocalRotationZ(); }, 2, 22.5f},
    {"relative world rotation", [](eng::Node* n, Probe*) { n->Transform().SetRotation(10); return eng::Tweens::Rotate(n, -360, 10).SetRelative().SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().Rotation(); }, 8, -26},
    {"size", [](eng::Node* n, Probe*) { n->Transform().SetSizeDelta({100, 100}); return eng::Tweens::Size(n, {200, 50}, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node* n, Probe*) { return n->Transform().SizeDelta().y; }, 4, 75},
    {"colour", [](eng::Node*, Probe* p) { return eng::Tweens::ColorTo(p, eng::Color{0, 0, 0, 0}, 1).SetEase(eng::Ease::Linear); },
     [](eng::Node*, Probe* p) { return p->color.g; }, 2, 0.75f},
    {"fade keeps the tint", [](eng::Node*, Probe* p) { p->color = eng::Color{1, 0.5f, 0, 1}; return eng::Tweens::Fade(p, 0, 0.5f).SetEase(eng::Ease::Linear); },
     [](eng::Node*, Probe* p) { return p->color.g; }, 2, 0.5f},
    {"fade", [](eng::Node*, Probe* p) { return eng::Tweens::Fade(p, 0, 0.5f).SetEase(eng::Ease::Linear); },
     [](eng::Node*, Probe* p) { return p->color.a; }, 2, 0.5f},
    {"typed text", [](eng::Node*, Probe* p) { return eng::Tweens::TypeText(p, "<color=red>一二</color>三四", 1).SetEase(eng::Ease::Linear); },
     [](eng::Node*, Probe* p) { return p->text == "<color=red>一二</color>三" ? 1.f : 0.f; }, 6, 1},
    {"restart loops", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetLoops(3); }, X, 10, 25},
    {"restart loops end on the end", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetLoops(2); }, X, 20, 100},
    {"yoyo comes back", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo); }, X, 10, 75},
    {"yoyo ends at the start", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo); }, X, 20, 0},
    {"infinite loops", [](eng::Node* n, Probe*) { return eng::Tweens::AnchorPosX(n, 100, 1).SetEase(eng::Ease::Linear).SetLoops(-1); }, X, 82, 25},
};

}  // namespace

TEST_F(TweenFixture, ValuesAtGivenTimes) {
    for (const TweenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Done before make, which may set a start of its own. Without the reset a row would start
        // from where the previous tween left the node.
        node->Transform().SetAnchoredPosition({0, 0});
        node->Transform().SetLocalPosition({0, 0, 0});
        node->Transform().SetLocalScale({1, 1});
        node->Transform().SetLocalRotationZ(0);
        probe->color = eng::Color::White();
        // The returned handle is dropped at once; the tween runs on without it.
        c.make(node, probe);
        Frames(c.frames);
        EXPECT_NEAR(c.read(node, probe), c.expected, 1e-3f);
        // The endless and delayed rows still have tweens running here, which would go on writing
        // to the node during the next row.
        eng::Tweens::KillAll();
    }
}

TEST_F(TweenFixture, TimeStartsWithTheFrameTheTweenIsMadeIn) {
    // Made during a frame: that frame's time is already its start.
    struct Starter : eng::Component {
        ENG_COMPONENT(Starter)
    protected:
        void Start() override { eng::Tweens::AnchorPosX(GetNode(), 100, 1).SetEase(eng::Ease::Linear); }
    };
    node->AddComponent<Starter>();
    // Start runs inside this frame and the tween gets none of the frame's time, so the value is
    // still 0. The tweens in the other tests are made between frames and move with the next step.
    Frames(1);
    EXPECT_FLOAT_EQ(AnchoredX(), 0);
    Frames(2);
    // Three frames have passed but two count: 0.25 s of a 1 s move to 100.
    EXPECT_FLOAT_EQ(AnchoredX(), 25);
}

TEST_F(TweenFixture, CompletionCallbackRunsOnceAtTheEnd) {
    int done = 0;
    auto tween = eng::Tweens::AnchorPosX(node, 100, 0.5f).OnComplete([&] { ++done; });
    // 0.375 s of 0.5 s, so the tween is still running; three more frames take it past its end.
    Frames(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(tween.IsActive());
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();  // a finished handle is inert
    EXPECT_EQ(done, 1);
    EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
}

TEST_F(TweenFixture, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    int done = 0;
    auto killed = eng::Tweens::AnchorPosX(node, 100, 1).SetEase(eng::Ease::Linear).OnComplete([&] { ++done; });
    Frames(4);
    killed.Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(AnchoredX(), 50);
    EXPECT_EQ(done, 0);

    auto completed = eng::Tweens::AnchorPosX(node, 0, 1).OnComplete([&] { ++done; });
    // Kill(true) finishes the tween instead of leaving it half way: the end value is set and the
    // callback runs inside this call, without a frame.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(AnchoredX(), 0);
    EXPECT_EQ(done, 1);

    // Complete before the first frame still starts from the current value.
    eng::Tweens::ScaleX(node, 2, 1).SetLoops(-1).OnComplete([&] { ++done; }).Complete();
    // Complete also ends a tween that would loop for ever, on its end value and with its callback.
    EXPECT_FLOAT_EQ(node->Transform().LocalScale().x, 2);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenFixture, KillAllOfATargetLeavesOtherTargetsRunning) {
    eng::Node* other = eng::Node::Create("other", node->Parent());
    int done = 0;
    eng::Tweens::AnchorPosX(node, 100, 1);
    eng::Tweens::ScaleX(node, 2, 1).OnComplete([&] { ++done; });
    auto otherTween = eng::Tweens::AnchorPosX(other, 100, 1);
    Frames(2);
    // Kill by target returns how many tweens it ended, whichever property they were moving.
    // Without the second argument no completion callback runs.
    EXPECT_EQ(eng::Tweens::Kill(node), 2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(otherTween.IsActive());
    eng::Tweens::ScaleX(node, 2, 1).OnComplete([&] { ++done; });
    // One tween is left to count: the two killed above are gone, and the one on the other node is
    // not touched.
    EXPECT_EQ(eng::Tweens::Kill(node, true), 1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(node->Transform().LocalScale().x, 2);
}

TEST_F(TweenFixture, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    int done = 0;
    auto onNode = eng::Tweens::AnchorPosX(node, 100, 1).OnComplete([&] { ++done; });
    // The target here is the component, not the node, yet destroying the node has to end this
    // tween too.
    auto onComponent = eng::Tweens::Fade(probe, 0, 1).OnComplete([&] { ++done; });
    auto typed = eng::Tweens::TypeText(probe, "abc", 1);
    Frames(2);
    eng::Node::Destroy(node);
    // With the 2 frames before, these go well past the 1 s of each tween, so a tween that survived
    // would have run its callback by now.
    Frames(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(onNode.IsActive());
    EXPECT_FALSE(onComponent.IsActive());
    EXPECT_FALSE(typed.IsActive());
    EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
    // Tweening nothing gives an inert handle.
    EXPECT_FALSE(eng::Tweens::Move(nullptr, {}, 1).IsActive());
    // The type is written out because it cannot be deduced from nullptr.
    EXPECT_FALSE(eng::Tweens::Fade<Probe>(nullptr, 0, 1).IsActive());
}

TEST_F(TweenFixture, UnscaledTimeIgnoresTheTimeScale) {
    eng::Node* other = eng::Node::Create("other", node->Parent());
    eng::Tweens::AnchorPosX(node, 100, 1).SetEase(eng::Ease::Linear).SetUnscaledTime();
    eng::Tweens::AnchorPosX(other, 100, 1).SetEase(eng::Ease::Linear);
    eng::Time::SetTimeScale(0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(AnchoredX(), 50);
    // At half speed the 4 frames count as 0.25 s for this tween and as 0.5 s for the unscaled one.
    EXPECT_FLOAT_EQ(other->Transform().AnchoredPosition().x, 25);
    eng::Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(AnchoredX(), 100);
    // A time scale of 0 holds the scaled tween where it is while the other one reaches its end.
    EXPECT_FLOAT_EQ(other->Transform().AnchoredPosition().x, 25);
    // The scale is set through a static function and not on this test's engine, so it is put back
    // for whatever runs next.
    eng::Time::SetTimeScale(1);
}

TEST_F(TweenFixture, RoutinesAwaitATween) {
    struct Waiter : eng::Component {
        ENG_COMPONENT(Waiter)
    public:
        std::string trace;
        eng::Routine Run() {
            trace += "a";
            co_await eng::Tweens::AnchorPosX(GetNode(), 100, 0.5f).WaitForCompletion();
            trace += "b";
        }
    };
    auto* waiter = node->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Run());
    Frames(4);
    // Four frames are as long as the tween, yet the routine is still waiting; it goes on within
    // the next two.
    EXPECT_EQ(waiter->trace, "a");
    Frames(2);
    EXPECT_EQ(waiter->trace, "ab");
}

TEST(Tween, ANewEngineStartsWithoutTheOldTweens) {
    {
        // Destroyed at the closing brace with an endless tween still running, so the count of 0
        // afterwards means the engine's end cleared it.
        testsupport::HeadlessEngine first;
        eng::Tweens::AnchorPosX(eng::Node::Create("a"), 100, 1).SetLoops(-1);
        EXPECT_EQ(eng::Tweens::RunningCount(), 1u);
    }
    EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
    testsupport::HeadlessEngine second;
    eng::Node* node = eng::Node::Create("b");
    eng::Tweens::AnchorPosX(node, 100, 1).SetEase(eng::Ease::Linear);
    second.Step(4, kFrame);
    // The new engine moves its own tween at the normal rate: 0.5 s of a 1 s move to 100.
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 50);
}

TEST_F(TweenFixture, WidgetsFadeAndTypeTheirText) {
    // The floating notice: its image and text fade out over 0.5 s on real time.
    auto* image = eng::Node::Create("bg", node)->AddComponent<eng::Image>();
    auto* text = eng::Node::Create("noticeInfo", node)->AddComponent<eng::Text>();
    eng::Time::SetTimeScale(0);
    eng::Tweens::Fade(image, 0, 0.5f).SetUnscaledTime();
    eng::Tweens::Fade(text, 0, 0.5f).SetUnscaledTime();
    // Starts after 1 s, when the fade of the same image has long ended, so the two do not fight
    // over the colour. It brings the alpha back from 0 to 1 and ends at 1.5 s, the twelfth frame.
    eng::Tweens::ColorTo(image, eng::Color{1, 0, 0, 1}, 0.5f).SetEase(eng::Ease::Linear).SetDelay(1).SetUnscaledTime();
    Frames(4);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0);
    Frames(10);
    EXPECT_EQ(image->GetColor(), (eng::Color{1, 0, 0, 1}));
    // Needed before the next tween, which is not set to unscaled time and would stand still at a
    // scale of 0.
    eng::Time::SetTimeScale(1);

    eng::Tweens::TypeText(text, "小偷：<color=red>嘘</color>", 1).SetEase(eng::Ease::Linear);
    Frames(4);
    // Four visible characters over 1 s, so two are shown after 0.5 s. The coloured part has not
    // begun, so none of its tag appears yet.
    EXPECT_EQ(text->GetText(), "小偷");
    Frames(4);
    EXPECT_EQ(text->GetText(), "小偷：<color=red>嘘</color>");
}
