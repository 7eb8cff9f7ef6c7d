/*
 * Tests delegates, the signals that call them in order, and checked access to loosely typed
 * arguments. Signals rely on delegate equality to find a handler for removal and to refuse a
 * duplicate, so equality is checked first. Listeners write their letter into a shared string,
 * which makes the calling order visible.
 */
#include "engine/core/Args.h"
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Listener {
    std::string* trace;
    char name;
    void OnEvent(int) { trace->push_back(name); }
    void Other(int) {}
};

}  // namespace

TEST(Delegate, EqualWhenSameObjectAndMember) {
    std::string trace;
    Listener a{&trace, 'a'}, b{&trace, 'b'};
    using D = eng::Delegate<void(int)>;
    EXPECT_EQ(D::Bind(&a, &Listener::OnEvent), D::Bind(&a, &Listener::OnEvent));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnEvent) == D::Bind(&b, &Listener::OnEvent));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnEvent) == D::Bind(&a, &Listener::Other));
    // Two lambdas cannot be compared by what they do, so a delegate made from one equals its
    // copies but not a twin with the same body.
    D lambda = [](int) {};
    D copy = lambda;
    D twin = [](int) {};
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == twin);
    EXPECT_FALSE(lambda == D::Bind(&a, &Listener::OnEvent));
}

TEST(Delegate, InertOnceItsOwnerIsGone) {
    struct Owned {
        std::shared_ptr<int> token = std::make_shared<int>(0);
        int calls = 0;
        // Bind picks this token up and the delegate watches it. Resetting the token makes the
        // delegate inert while the object itself lives on, so its call count can still be read.
        std::weak_ptr<const void> LifeToken() const { return token; }
        void Hit() { ++calls; }
    };
    Owned owner;
    auto d = eng::Delegate<void()>::Bind(&owner, &Owned::Hit);
    d();
    owner.token.reset();
    d();
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(d.IsCallable());
}

TEST(Signal, WalksASnapshot) {
    std::string trace;
    eng::Signal<int> signal;
    Listener c{&trace, 'c'};
    eng::Signal<int>::Handler removesC = [&](int) {
        trace.push_back('r');
        // A newly bound delegate equals the one added below, so no handle has to be kept for
        // removal.
        signal.Remove(eng::Signal<int>::Handler::Bind(&c, &Listener::OnEvent));
        signal.Add([&](int) { trace.push_back('n'); });  // joins the next walk only
    };
    signal.Add(removesC);
    signal.Add(eng::Signal<int>::Handler::Bind(&c, &Listener::OnEvent));
    signal.Invoke(1);
    EXPECT_EQ(trace, "r");  // c was removed before its turn
    trace.clear();
    signal.Invoke(2);
    // The handler added during the first walk now runs; the one added during this walk waits in
    // turn.
    EXPECT_EQ(trace, "rn");
}

TEST(Signal, ReversedOrderAndUniqueAdd) {
    std::string trace;
    Listener a{&trace, 'a'}, b{&trace, 'b'};
    eng::Signal<int> signal;
    using H = eng::Signal<int>::Handler;
    EXPECT_TRUE(signal.AddUnique(H::Bind(&a, &Listener::OnEvent)));
    // An equal delegate is already present, so nothing is added. A second entry for a would turn
    // the trace into "baaaab".
    EXPECT_FALSE(signal.AddUnique(H::Bind(&a, &Listener::OnEvent)));
    signal.Add(H::Bind(&b, &Listener::OnEvent));
    signal.InvokeReversed(0);
    signal.Invoke(0);
    EXPECT_EQ(trace, "baab");
}

TEST(Args, CheckedAccessLogsAndGivesNeutralValue) {
    eng::Log::Capture capture;
    eng::Args args{std::string("文本"), 3};
    EXPECT_EQ(eng::Arg<std::string>(args, 0, "t"), "文本");
    EXPECT_EQ(eng::Arg<int>(args, 1, "t"), 3);
    // Reading the text as a number, or an index past the two arguments, logs the given name and
    // returns 0.
    EXPECT_EQ(eng::Arg<int>(args, 0, "Mistyped"), 0);
    EXPECT_EQ(eng::Arg<int>(args, 5, "Missing"), 0);
    EXPECT_TRUE(capture.Contains("Mistyped: argument 0"));
    EXPECT_TRUE(capture.Contains("Missing: argument 5 is missing"));
}
