/*
 * Runs the update manager inside a headless engine, steps whole frames and compares what ran with
 * an expected string. Each registered tracer appends one letter to the fixture's shared trace, so
 * order, repeats and missing calls all show in a single comparison. The updater tests go from
 * plain order to lists changed while they are walked and to owners that are destroyed. The timer
 * tests count callbacks over frames of 0.25 s, a step whose sums are exact in a float.
 */
#include "game/framework/GameUpdateMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessEngine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

using Type = GameUpdateMgr::UpdaterType;

class GameUpdateMgrTest : public ::testing::Test {
protected:
    // Must stay above mgr: members are built in declaration order, so the engine is up before
    // Instance() is called.
    testsupport::HeadlessEngine engine;
    GameUpdateMgr& mgr = GameUpdateMgr::Instance();
    std::string trace;

    // The updater captures the fixture, so it can be called only while the fixture lives. A tracer
    // made with another letter is a different updater: the duplicates test removes one made with
    // 'x' and nothing leaves the list.
    GameUpdateMgr::Updater Tracer(char name) {
        return [this, name] { trace += name; };
    }
};

// A component whose member function is registered, to show it is dropped with its object.
class Owner : public eng::Component {
    ENG_COMPONENT(Owner)
public:
    std::string* trace = nullptr;
    void Tick() { *trace += 'o'; }
};

}  // namespace

TEST_F(GameUpdateMgrTest, OneInstanceOnAKeptObject) {
    EXPECT_EQ(&GameUpdateMgr::Instance(), &mgr);
    ASSERT_NE(mgr.GetNode(), nullptr);
    EXPECT_EQ(mgr.GetNode()->Name(), "[GameUpdater]");
    EXPECT_EQ(mgr.GetNode()->GetScene(), &engine->Scenes().PersistentScene());
}

TEST_F(GameUpdateMgrTest, EveryListRunsLastRegisteredFirstEachFrame) {
    for (Type type : {Type::Update, Type::FixedUpdate, Type::LaterUpdate, Type::Coroutine}) {
        SCOPED_TRACE(EnumName(type));
        trace.clear();
        const auto a = Tracer('a'), b = Tracer('b'), c = Tracer('c');
        // The braced list holds copies of the three updaters, and the removal loop below builds
        // new copies again. The test therefore also needs a copy to be recognised as the updater
        // that was registered.
        for (const auto& u : {a, b, c}) mgr.AddUpdater(u, type);
        // One fixed step per frame: frames of exactly the fixed step.
        engine.Step(2, eng::Time::FixedDeltaTime());
        // Two frames, each walked c, b, a: "cba" and "cba" again. The walk starts at the newest
        // entry.
        EXPECT_EQ(trace, "cbacba");
        for (const auto& u : {a, b, c}) mgr.RemoveUpdater(u, type);
    }
}

TEST_F(GameUpdateMgrTest, DuplicatesRunTwiceAndAreRemovedOneAtATime) {
    const auto a = Tracer('a');
    mgr.AddUpdater(a, Type::Update);
    mgr.AddUpdater(a, Type::Update);
    engine.Step();
    EXPECT_EQ(trace, "aa");
    // Takes out one of the two equal entries. The next frame then adds a single letter, turning
    // "aa" into "aaa".
    mgr.RemoveUpdater(a, Type::Update);
    mgr.RemoveUpdater(Tracer('x'), Type::Update);  // absent: nothing
    mgr.RemoveUpdater(a, Type::LaterUpdate);       // another list: nothing
    engine.Step();
    EXPECT_EQ(trace, "aaa");
}

// A callback may change its list while it is being walked.
TEST_F(GameUpdateMgrTest, ChangesDuringTheWalk) {
    struct Case {
        const char* what;
        const char* firstFrame;
        const char* secondFrame;
    };
    // Registered a, b (which acts), c; walked c, b, a.
    const Case cases[] = {
        {"b removes itself", "cba", "ca"},
        {"b removes a", "cb", "cb"},
        {"b removes c", "cba", "ba"},
        {"b adds d", "cba", "dcba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        // A string copy, so the comparisons in the callback compare text and not the addresses of
        // two literals.
        const std::string what = c.what;
        const auto a = Tracer('a'), cc = Tracer('c'), d = Tracer('d');
        // Limits the action to the first frame, because b may still be registered in the second.
        // Without it "b adds d" would register d twice, and the single removal at the end of the
        // pass would leave one behind.
        bool acted = false;
        // Captures by reference, b included, so that the callback can name its own updater when it
        // removes itself. The captured variables live for one pass of the loop, so b has to be out
        // of the list before the pass ends.
        GameUpdateMgr::Updater b = [&] {
            trace += 'b';
            if (acted) return;
            acted = true;
            if (what == "b removes itself") mgr.RemoveUpdater(b, Type::Update);
            if (what == "b removes a") mgr.RemoveUpdater(a, Type::Update);
            if (what == "b removes c") mgr.RemoveUpdater(cc, Type::Update);
            if (what == "b adds d") mgr.AddUpdater(d, Type::Update);
        };
        for (const auto& u : {a, b, cc}) mgr.AddUpdater(u, Type::Update);
        engine.Step();
        // The walk goes downwards, which explains the cases. Removing a, not reached yet, gives
        // "cb"; removing c, already run, leaves this frame at "cba"; d is added behind the walk
        // and first runs in the next frame, giving "dcba".
        EXPECT_EQ(trace, c.firstFrame);
        trace.clear();
        engine.Step();
        EXPECT_EQ(trace, c.secondFrame);
        // Removes all four in each case, though some are absent: d is registered in one case only,
        // and b may have removed itself. Removing an absent updater does nothing, so the count
        // must end at zero.
        for (const auto& u : {a, b, cc, d}) mgr.RemoveUpdater(u, Type::Update);
        EXPECT_EQ(mgr.UpdateCount(), 0u);
    }
}

TEST_F(GameUpdateMgrTest, UpdaterOfADestroyedOwnerIsDropped) {
    eng::Node* node = eng::Node::Create("owner");
    Owner* owner = node->AddComponent<Owner>();
    owner->trace = &trace;
    // Bind ties the entry to the owner, which is what lets the walk notice that the object is
    // gone.
    mgr.AddUpdater(GameUpdateMgr::Updater::Bind(owner, &Owner::Tick), Type::Update);
    mgr.AddUpdater(GameUpdateMgr::Updater{}, Type::Update);  // an empty entry
    engine.Step();
    EXPECT_EQ(trace, "o");
    EXPECT_EQ(mgr.UpdateCount(), 1u);  // the empty entry was dropped by the walk
    eng::Node::DestroyImmediate(node);
    engine.Step(2);
    EXPECT_EQ(trace, "o");
    EXPECT_EQ(mgr.UpdateCount(), 0u);
}

TEST_F(GameUpdateMgrTest, RemovingTakesTheLiveOwnersUpdaterNotADeadLookAlike) {
    const auto make = [&] {
        Owner* owner = eng::Node::Create("owner")->AddComponent<Owner>();
        owner->trace = &trace;
        return owner;
    };
    const auto tick = [](Owner* o) { return GameUpdateMgr::Updater::Bind(o, &Owner::Tick); };
    Owner* gone = make();
    // This entry stays in the list after its owner is destroyed, since no frame runs before the
    // removal below. The list then holds a dead entry and a live one for the same member function.
    mgr.AddUpdater(tick(gone), Type::Update);
    // Kept only to compare addresses; the pointer is not followed after the node is destroyed.
    const void* freed = gone;
    eng::Node::DestroyImmediate(gone->GetNode());
    // Often the next owner is placed where the destroyed one was; within one frame it
    // registers and removes its updater again.
    Owner* fresh = make();
    // Address reuse is up to the allocator, so the loop gives up after eight more owners and the
    // test goes on with the last one.
    for (int tries = 0; tries < 8 && fresh != freed; ++tries) fresh = make();
    mgr.AddUpdater(tick(fresh), Type::Update);
    // Builds a new updater for the same owner and function, so it must match by those. Had the
    // dead entry been taken instead, the live one would run in the next frame and the trace would
    // be "o".
    mgr.RemoveUpdater(tick(fresh), Type::Update);
    engine.Step();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(mgr.UpdateCount(), 0u);
}

TEST_F(GameUpdateMgrTest, TimerReportsProgressThenCompletes) {
    std::vector<float> progress;
    int completed = 0;
    EXPECT_EQ(mgr.CreateTimer(0.f, [&] { ++completed; }), nullptr);
    EXPECT_EQ(completed, 1);  // at once

    const auto timer = mgr.CreateTimer(1.f, [&] { ++completed; }, [&](float p) { progress.push_back(p); });
    ASSERT_NE(timer, nullptr);
    engine.Step(3, 0.25f);
    EXPECT_EQ(completed, 1);
    engine.Step(1, 0.25f);
    EXPECT_EQ(completed, 2);  // in the fourth frame
    // Progress is reported before the frame's time is added. The frames give 0, 0.25, 0.5 and
    // 0.75; the fourth then reaches 1 s and completes, so 1 itself is not reported.
    EXPECT_EQ(progress, (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f}));
    EXPECT_FALSE(timer->IsPlaying());
    engine.Step(1, 0.25f);
    EXPECT_EQ(mgr.TimerCount(), 0u);  // removed by the next walk
    EXPECT_EQ(completed, 2);
}

TEST_F(GameUpdateMgrTest, PausedTimerKeepsItsTime) {
    int completed = 0;
    const auto timer = mgr.CreateTimer(0.5f, [&] { ++completed; });
    engine.Step(1, 0.25f);
    // Pauses through the manager, while the timer is resumed through its own handle. Of the 0.5 s,
    // 0.25 s have passed; the five paused frames add nothing, and one more frame completes it.
    mgr.PauseTimeHandlerList(true);
    engine.Step(5, 0.25f);
    EXPECT_EQ(completed, 0);
    timer->Pause(false);
    engine.Step(1, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameUpdateMgrTest, TimerOfAGoneObjectRunsNoCallbacks) {
    eng::Node* node = eng::Node::Create("bound");
    int updates = 0, completed = 0;
    const auto timer = mgr.CreateTimer(node, 0.5f, [&] { ++completed; }, [&](float) { ++updates; });
    engine.Step(1, 0.25f);
    EXPECT_EQ(updates, 1);
    eng::Node::DestroyImmediate(node);
    // Three more frames would take the 0.5 s timer past its end, so the unchanged counts show that
    // the destroyed node stopped it.
    engine.Step(3, 0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(timer->IsKilled());
    EXPECT_EQ(mgr.TimerCount(), 0u);
}

TEST_F(GameUpdateMgrTest, KilledTimerStops) {
    int completed = 0;
    const auto timer = mgr.CreateOneFrameTimer([&] { ++completed; });
    // Killed before its first frame, so the completion callback does not run even once; the walk
    // then takes the timer out of the list.
    timer->Kill();
    engine.Step(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(mgr.TimerCount(), 0u);
}
