/*
 * Tests routines, coroutines that a component starts and the engine resumes frame by frame. The
 * runner's routines append a character to one trace string around their waits, so the string shows
 * which parts ran and in what order. The tests start routines, step the engine and compare the
 * trace, then check what ends a routine early: a stop by id, or a node that is deactivated or
 * destroyed.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Future.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "support/HeadlessEngine.h"

namespace {

class Runner : public eng::Component {
    ENG_COMPONENT(Runner)
public:
    std::string trace;

    eng::Routine Seconds() {
        trace += "a";
        co_await eng::WaitSeconds{0.5f};
        trace += "b";
    }
    eng::Routine Frames() {
        trace += "1";
        co_await eng::NextFrame{};
        trace += "2";
        co_await eng::EndOfFrame{};
        trace += "3";
    }
    // The flag stays with the caller and is read again while the routine waits, so it must outlive
    // the wait.
    eng::Routine Until(const bool* flag) {
        co_await eng::WaitUntil{[flag] { return *flag; }};
        trace += "u";
    }
    eng::Routine Realtime() {
        co_await eng::WaitSecondsRealtime{0.5f};
        trace += "r";
    }
    // Taking the future by value keeps it in the coroutine's own frame while the routine is
    // suspended.
    eng::Routine Awaits(eng::Future<int> f) {
        const int v = co_await f;
        trace += std::to_string(v);
    }
    eng::Routine Child() {
        trace += "c";
        co_await eng::NextFrame{};
        trace += "C";
    }
    eng::Routine Parent() {
        trace += "p";
        // The child runs at once up to its first wait, and the parent goes on after the child has
        // finished.
        co_await Child();
        trace += "P";
    }
    void Start0() { trace += "!"; }  // must not run once the node is gone
    // Has no end of its own, so it shows whether something else stopped it.
    eng::Routine Forever() {
        for (;;) {
            trace += ".";
            co_await eng::NextFrame{};
        }
    }
};

struct Fixture : ::testing::Test {
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("runner");
    Runner* runner = node->AddComponent<Runner>();
};

}  // namespace

using RoutineTest = Fixture;

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenWaitsSeconds) {
    runner->StartRoutine(runner->Seconds());
    EXPECT_EQ(runner->trace, "a");
    engine.Step(1, 0.25f);
    EXPECT_EQ(runner->trace, "a");
    // Two steps of 0.25 s add up to exactly 0.5, as both values are exact in binary; no rounding
    // can leave the wait short.
    engine.Step(1, 0.25f);
    EXPECT_EQ(runner->trace, "ab");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    runner->StartRoutine(runner->Frames());
    EXPECT_EQ(runner->trace, "1");
    // One step covers both waits: the routine resumes for the new frame and again at that frame's
    // end.
    engine.Step();
    EXPECT_EQ(runner->trace, "123") << "end of frame comes after the frame's routines";
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
    eng::Time::SetTimeScale(0);
    runner->StartRoutine(runner->Realtime());
    runner->StartRoutine(runner->Seconds());
    // 0.75 s of real time pass, more than the 0.5 s wait, while scaled time stands still.
    engine.Step(3, 0.25f);
    EXPECT_EQ(runner->trace, "ar") << "scaled wait is frozen, real wait is over";
    // The time scale is static, so it is put back for the tests that follow.
    eng::Time::SetTimeScale(1);
}

TEST_F(RoutineTest, PredicateFutureAndChildRoutines) {
    bool flag = false;
    eng::Promise<int> promise;
    runner->StartRoutine(runner->Until(&flag));
    runner->StartRoutine(runner->Awaits(promise.GetFuture()));
    engine.Step();
    EXPECT_EQ(runner->trace, "");
    flag = true;
    promise.SetValue(7);
    // Both waits are over in the same frame, and the routines resume in the order they were
    // started.
    engine.Step();
    EXPECT_EQ(runner->trace, "u7");

    runner->trace.clear();
    runner->StartRoutine(runner->Parent());
    // StartRoutine has already run the parent and the child up to the child's wait.
    EXPECT_EQ(runner->trace, "pc");
    engine.Step(2);
    EXPECT_EQ(runner->trace, "pcCP");
}

TEST_F(RoutineTest, StopsForGoodWhenTheNodeIsDeactivated) {
    runner->StartRoutine(runner->Forever());
    engine.Step();
    node->SetActive(false);
    node->SetActive(true);  // back at once: the routine stays stopped
    engine.Step(3);
    // One dot comes from the start and one from the step before deactivation; the three later
    // frames add none.
    EXPECT_EQ(runner->trace, "..");
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheNodeIsDestroyedOrOnRequest) {
    const auto id = runner->StartRoutine(runner->Forever());
    // The first dot was written inside StartRoutine, before the id was returned, so one dot is
    // left in the trace.
    runner->StopRoutine(id);
    engine.Step();
    EXPECT_EQ(runner->trace, ".");
    runner->StartRoutine(runner->Forever());
    eng::Node::Destroy(node);
    engine.Step(2);
    // The runner went with its node, so the check asks the engine rather than the trace.
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, HandlerThatDestroysItsOwnerWhileASignalRuns) {
    eng::Signal<> signal;
    int later = 0;
    signal.Add([&] { eng::Node::DestroyImmediate(node); });
    // Bound to the runner, which the first handler destroys along with its node; the delegate must
    // notice this and skip the call.
    signal.Add(eng::Delegate<void()>::Bind(runner, &Runner::Start0));
    signal.Add([&] { ++later; });
    signal.Invoke();
    EXPECT_EQ(later, 1) << "the walk goes on past the destroyed owner's handler";
}
