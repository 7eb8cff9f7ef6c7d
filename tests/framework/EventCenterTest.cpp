/*
 * Fixes how EventCenter keeps and calls its listeners: the order of the two Call forms, repeated
 * registration, payloads, changes made while an event is running, and handlers whose owner is
 * gone. In most tests a handler appends its letter to the fixture's trace, and the finished string
 * is compared with the expected call order. The listener lists outlive a test, so the fixture
 * empties the one it uses after each.
 */
#include "game/framework/EventCenter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "support/HeadlessEngine.h"

namespace {

// Each test uses its own event and drops it afterwards, so tests do not hear each other.
class EventCenterTest : public ::testing::Test {
protected:
    static constexpr EventDef kEvent = EventDef::RoleDataChange;
    // Handlers point to locals of the test body, which no longer exist at this point. A handler
    // left registered would be called on a dead object by a later raise.
    void TearDown() override { EventCenter::RemoveAllListener(kEvent); }
    std::string trace;
};

// A listener that is no component. Several of them write to one shared trace, so the order of
// their calls can be read from it.
struct Listener {
    std::string* trace;
    char name;
    void OnEvent(const eng::Args&) { trace->push_back(name); }
    // Builds a new Handler on each call, but two built from the same object and member count as
    // equal. Registering once and removing by a fresh Handler both depend on that.
    EventCenter::Handler AsHandler() { return EventCenter::Handler::Bind(this, &Listener::OnEvent); }
};

// A screen-like listener, bound by object and member.
class ScreenListener : public eng::Component {
    ENG_COMPONENT(ScreenListener)
public:
    // Must be set before the event is raised, since OnEvent increments through it unchecked.
    int* heard = nullptr;
    void OnEvent(const eng::Args&) { ++*heard; }
};

}  // namespace

TEST_F(EventCenterTest, OrderOfBothRaiseForms) {
    Listener a{&trace, 'a'}, b{&trace, 'b'}, c{&trace, 'c'};
    for (Listener* l : {&a, &b, &c}) EventCenter::AddListener(kEvent, l->AsHandler());
    // The form with arguments runs the newest listener first, and the form without runs them in
    // the order of registration.
    EventCenter::Call(kEvent, eng::Args{1});
    EXPECT_EQ(trace, "cba");
    trace.clear();
    EventCenter::Call(kEvent);
    EXPECT_EQ(trace, "abc");
}

TEST_F(EventCenterTest, SameHandlerIsRegisteredOnce) {
    Listener a{&trace, 'a'};
    EventCenter::AddListener(kEvent, a.AsHandler());
    EventCenter::AddListener(kEvent, a.AsHandler());
    // Held in a variable so that both registrations below pass copies of one Handler, which are
    // recognised as the same listener.
    EventCenter::Handler lambda = [this](const eng::Args&) { trace += 'l'; };
    EventCenter::AddListener(kEvent, lambda);
    EventCenter::AddListener(kEvent, lambda);
    EventCenter::Call(kEvent);
    EXPECT_EQ(trace, "al");
    EventCenter::RemoveListener(kEvent, a.AsHandler());
    EventCenter::RemoveListener(kEvent, a.AsHandler());  // absent: nothing
    EventCenter::Call(kEvent);
    // The trace was not cleared: "al" is left from the first raise, and the second adds only the
    // lambda's "l".
    EXPECT_EQ(trace, "all");
}

TEST_F(EventCenterTest, PayloadsReachHandlers) {
    std::string caption;
    float progress = -1;
    EventCenter::AddListener(kEvent, [&](const eng::Args& args) {
        progress = eng::Arg<float>(args, 0, "test");
        caption = eng::Arg<std::string>(args, 1, "test");
    });
    EventCenter::Call(kEvent, eng::Args{0.5f, std::string("司机")});
    EXPECT_EQ(progress, 0.5f);
    EXPECT_EQ(caption, "司机");

    EventCenter::RemoveAllListener(kEvent);
    int ran = 0;
    EventCenter::AddListener(kEvent, [&](const eng::Args& args) {
        if (const auto* callback = eng::ArgPtr<EventCenter::Callback>(args, 0)) (*callback)();
    });
    // This form wraps the list of callbacks as the payload, and the handler finds the first
    // callback as argument 0.
    EventCenter::Call(kEvent, std::vector<EventCenter::Callback>{[&] { ++ran; }});
    EXPECT_EQ(ran, 1);
}

// A handler may change the list of the event that is running, in both raise forms.
TEST_F(EventCenterTest, ChangesDuringDispatch) {
    struct Case {
        const char* what;
        bool argumentForm;
        const char* expectedFirst;
        // The result of a second raise, which shows the list as b's change left it.
        const char* expectedSecond;
    };
    // Registered in the order a, b (which acts), c.
    const Case cases[] = {
        {"b removes itself", true, "cba", "ca"},
        {"b removes itself", false, "abc", "ac"},
        {"b removes a, not yet called", true, "cb", "cb"},
        {"b removes c, already called", true, "cba", "ba"},
        {"b removes c, not yet called", false, "ab", "ab"},
        {"b adds d", true, "cba", "dcba"},
        {"b adds d", false, "abc", "abcd"},
        {"b drops the whole list", true, "cb", ""},
        {"b drops the whole list", false, "ab", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.argumentForm ? " (argument form)" : " (callback form)"));
        // The cases share one event, and the handlers of the previous round refer to locals that
        // are already gone.
        EventCenter::RemoveAllListener(kEvent);
        trace.clear();
        Listener a{&trace, 'a'}, cc{&trace, 'c'}, d{&trace, 'd'};
        const std::string what = c.what;
        // Limits the change to the first raise, so that the second one only observes the outcome.
        bool acted = false;
        // The lambda captures b, the very variable it initialises. This works because it runs only
        // after b is complete, and the removal then matches the copy held in the list.
        EventCenter::Handler b = [&](const eng::Args&) {
            trace += 'b';
            if (acted) return;
            acted = true;
            if (what == "b removes itself") EventCenter::RemoveListener(kEvent, b);
            // With arguments the order is c, b, a, so a is removed before its turn and must be
            // skipped in the same raise, which gives "cb".
            if (what == "b removes a, not yet called") EventCenter::RemoveListener(kEvent, a.AsHandler());
            // Serves two cases. With arguments c has already run, so the first trace is still
            // "cba"; without them c is yet to come and is skipped, which gives "ab".
            if (what.starts_with("b removes c")) EventCenter::RemoveListener(kEvent, cc.AsHandler());
            // A listener added during a raise waits for the next one: "abc" comes first, then
            // "abcd".
            if (what == "b adds d") EventCenter::AddListener(kEvent, d.AsHandler());
            // Dropping the list also ends the raise in progress: after c and b, a is no longer
            // called.
            if (what == "b drops the whole list") EventCenter::RemoveAllListener(kEvent);
        };
        EventCenter::AddListener(kEvent, a.AsHandler());
        EventCenter::AddListener(kEvent, b);
        EventCenter::AddListener(kEvent, cc.AsHandler());
        const auto raise = [&] {
            if (c.argumentForm) EventCenter::Call(kEvent, eng::Args{});
            else EventCenter::Call(kEvent);
        };
        raise();
        EXPECT_EQ(trace, c.expectedFirst);
        trace.clear();
        raise();
        EXPECT_EQ(trace, c.expectedSecond);
    }
}

TEST_F(EventCenterTest, RemoveAllThenAddStartsAFreshList) {
    Listener a{&trace, 'a'}, b{&trace, 'b'};
    EventCenter::AddListener(kEvent, a.AsHandler());
    EventCenter::RemoveAllListener(kEvent);
    EXPECT_EQ(EventCenter::ListenerCount(kEvent), 0u);
    EventCenter::AddListener(kEvent, b.AsHandler());
    EventCenter::Call(kEvent, eng::Args{});
    EXPECT_EQ(trace, "b");
    EventCenter::Call(EventDef::GetMouseReward);  // no list: nothing happens
}

TEST_F(EventCenterTest, HandlerOfADestroyedOwnerIsDroppedAndHidesNoNewOne) {
    testsupport::HeadlessEngine engine;
    int heard = 0;
    const auto make = [&] {
        auto* listener = eng::Node::Create("listener")->AddComponent<ScreenListener>();
        // All listeners made here count into the same variable, so a call that reached the
        // destroyed one as well would make the total differ from 1.
        listener->heard = &heard;
        return listener;
    };
    const auto handler = [](ScreenListener* l) { return EventCenter::Handler::Bind(l, &ScreenListener::OnEvent); };
    ScreenListener* gone = make();
    EventCenter::AddListener(kEvent, handler(gone));
    // Kept only as an address to compare with; it is not dereferenced after the node is destroyed.
    const void* freed = gone;
    eng::Node::DestroyImmediate(gone->GetNode());
    // The allocator often hands the freed place to the next listener: its handler then looks
    // like the dead one and must still be registered.
    ScreenListener* fresh = make();
    // Tries at most eight more times. If the address does not come back, the test still checks
    // that the dead handler is dropped and the new one is called.
    for (int tries = 0; tries < 8 && fresh != freed; ++tries) fresh = make();
    EventCenter::AddListener(kEvent, handler(fresh));
    EXPECT_EQ(EventCenter::ListenerCount(kEvent), 1u);
    EventCenter::Call(kEvent, eng::Args{});
    EXPECT_EQ(heard, 1);
}
