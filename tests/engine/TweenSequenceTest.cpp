/*
 * Runs tween sequences on a headless engine with a fixed frame length and checks values and
 * callbacks at chosen times. Sequences are built from appended, joined and inserted parts, then
 * advanced by Frames; callbacks add to the trace string, so its text shows both which ran and in
 * what order. Looping, nesting, completing by hand and the loss of a target are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/motion/Tweens.h"
#include "support/HeadlessEngine.h"

namespace {

// Twenty frames make a second. The value is not exact in binary, so the sums of frames carry small
// errors and the values are mostly compared with a tolerance.
constexpr float kFrame = 0.05f;

struct SequenceFixture : ::testing::Test {
    // Has to come before node, whose initialiser looks up the panel in this engine's scene.
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("target", eng::Node::FindInScene("Canvas/MainPanel"));
    std::string trace;
    void Frames(int n) { engine.Step(n, kFrame); }
    float Y() const { return node->Transform().Position().y; }
    float ScaleX() const { return node->Transform().LocalScale().x; }
};

}  // namespace

TEST_F(SequenceFixture, AppendedStepsRunOneAfterAnotherThenTheCallback) {
    // The panel's move-in: from -3 to 2, -1 and 0, 0.2 s each, then the close button.
    node->Transform().SetPosition({0, -3, 0});
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Move(node, {0, 2, 0}, 0.2f).OnComplete([&] { trace += "1"; }))
        .Append(eng::Tweens::Move(node, {0, -1, 0}, 0.2f).OnComplete([&] { trace += "2"; }))
        .Append(eng::Tweens::Move(node, {0, 0, 0}, 0.2f).OnComplete([&] { trace += "3"; }))
        .AppendCallback([&] { trace += "done"; });
    Frames(4);
    EXPECT_NEAR(Y(), 2, 1e-4);
    EXPECT_EQ(trace, "1");
    Frames(2);  // 0.1 s into the second step, which started from 2
    // Half way through the step the default out-quad ease has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way from 2 to -1, which gives -0.25.
    EXPECT_NEAR(Y(), 2 - 3 * 0.75f, 1e-4);
    // Twelve frames in all, 0.6 s: the third step ends and the appended callback runs in the same
    // frame.
    Frames(6);
    EXPECT_NEAR(Y(), 0, 1e-4);
    EXPECT_EQ(trace, "123done");
    EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
}

TEST_F(SequenceFixture, JoinIntervalAndInsertedCallbacks) {
    auto sequence = eng::Tweens::NewSequence();
    // Join starts the scaling together with the step before it, so it runs from 0 to 0.4 s. The
    // interval follows the longer of the two, and the inserted callback goes by time from the
    // start of the sequence, not by its place in the chain.
    sequence.Append(eng::Tweens::AnchorPosX(node, 100, 0.2f).SetEase(eng::Ease::Linear))
        .Join(eng::Tweens::ScaleX(node, 3, 0.4f).SetEase(eng::Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { trace += "end"; })
        .InsertCallback(0.1f, [&] { trace += "early"; })
        .OnComplete([&] { trace += "!"; });
    Frames(2);
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 50);
    // A quarter of the joined 0.4 s has passed: 1 + 2 * 0.25 = 1.5.
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-4);
    EXPECT_EQ(trace, "early");
    Frames(6);  // the join ends at 0.4 s, the interval holds until 0.6 s
    EXPECT_NEAR(ScaleX(), 3, 1e-4);
    EXPECT_EQ(trace, "early");
    Frames(5);
    // After 0.65 s the sequence is over; its own completion callback comes after the appended one.
    EXPECT_EQ(trace, "earlyend!");
}

TEST_F(SequenceFixture, ScaleUpAndBackUnlocksAfterBothSteps) {
    node->Transform().SetLocalScale({0, 0});
    bool unlocked = false;
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Scale(node, 1.1f, 0.25f))
        .Append(eng::Tweens::Scale(node, 1, 0.2f))
        .AppendCallback([&] { unlocked = true; });
    Frames(5);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4);
    // Now at 0.4 s, inside the second step, so the callback must still wait.
    Frames(3);
    EXPECT_FALSE(unlocked);
    Frames(1);  // 0.45 s
    EXPECT_TRUE(unlocked);
    EXPECT_NEAR(ScaleX(), 1, 1e-4);
}

TEST_F(SequenceFixture, YoyoLoopsForEverUntilKilled) {
    // The pulsing highlight: alpha to 0.5 and back to 0 in 0.8 s each, without end.
    float alpha = 0;
    // Both lambdas refer to the local alpha, so the endless tween must not run on after this
    // function; it is killed further down.
    auto get = [&] { return alpha; };
    auto set = [&](float a) { alpha = a; };
    auto pulse = eng::Tweens::NewSequence();
    // The way back is a step of its own, so each loop simply restarts: 0.8 s up and 0.8 s down
    // make a loop of 1.6 s. The three checks fall half way up, half way down and half way up
    // again, which is why they all expect 0.25.
    pulse.Append(eng::Tweens::To<float>(get, set, 0.5f, 0.8f).SetEase(eng::Ease::Linear))
        .Append(eng::Tweens::To<float>(get, set, 0, 0.8f).SetEase(eng::Ease::Linear))
        .SetLoops(-1, eng::LoopType::Restart);
    Frames(8);
    EXPECT_NEAR(alpha, 0.25f, 1e-4);
    Frames(16);  // 1.2 s
    EXPECT_NEAR(alpha, 0.25f, 1e-4);
    Frames(16);  // 2.0 s: 0.4 s into the second loop
    EXPECT_NEAR(alpha, 0.25f, 1e-4);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    Frames(4);
    // Killing leaves the value where it was and does not jump to an end.
    EXPECT_NEAR(alpha, 0.25f, 1e-4);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceFixture, RestartLoopsRunTheCallbacksOfEveryLoop) {
    int calls = 0;
    eng::Tweens::NewSequence()
        .AppendCallback([&] { ++calls; })
        .Append(eng::Tweens::AnchorPosX(node, 100, 0.2f))
        .SetLoops(3);
    // Three loops of 0.2 s take 12 frames; the rest would show a fourth call if there were one.
    Frames(20);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceFixture, YoyoSequencePlaysBackwards) {
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::AnchorPosX(node, 100, 0.5f).SetEase(eng::Ease::Linear))
        .SetLoops(2, eng::LoopType::Yoyo);
    // The first 0.5 s run forwards to 100 and the next 0.25 s cover half the way back, so 50 is
    // expected.
    Frames(15);  // 0.25 s into the backward loop
    EXPECT_NEAR(node->Transform().AnchoredPosition().x, 50, 1e-3);
    Frames(10);
    EXPECT_NEAR(node->Transform().AnchoredPosition().x, 0, 1e-3);
}

TEST_F(SequenceFixture, NestedSequencesAndCompleteRunEveryCallback) {
    auto inner = eng::Tweens::NewSequence();
    inner.Append(eng::Tweens::AnchorPosX(node, 100, 1)).AppendCallback([&] { trace += "inner"; });
    auto outer = eng::Tweens::NewSequence();
    outer.Append(inner).Append(eng::Tweens::ScaleX(node, 2, 1)).OnComplete([&] { trace += "outer"; });
    // The appended sequence no longer runs by itself: only the outer one is counted.
    EXPECT_EQ(eng::Tweens::RunningCount(), 1u);
    // Completes without a frame being stepped, so the inner callback has to run inside this call,
    // before the outer one.
    outer.Complete();
    EXPECT_EQ(trace, "innerouter");
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(SequenceFixture, ADestroyedTargetKillsTheWholeSequence) {
    eng::Node* other = eng::Node::Create("other", node->Parent());
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::AnchorPosX(node, 100, 0.2f))
        .Append(eng::Tweens::AnchorPosX(other, 100, 0.2f))
        .AppendCallback([&] { trace += "reached"; });
    // 0.1 s in, with the first step half done and the second not begun.
    Frames(2);
    eng::Node::Destroy(node);
    Frames(20);
    EXPECT_EQ(trace, "");
    // The other target is still alive, but its step belongs to the killed sequence and so must not
    // start.
    EXPECT_FLOAT_EQ(other->Transform().AnchoredPosition().x, 0);
    EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
}
