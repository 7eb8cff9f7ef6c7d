/*
 * Turns a co_await into a RoutineWait stored in the suspended coroutine's promise, which the
 * scheduler reads later to decide when to resume it. A Routine owns its coroutine frame until
 * Release or a move hands it on.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// Stamps the current frame, so that even a wait of 0 seconds begun in frame 10 ends in frame 11 at
// the earliest.
void SetWait(Routine::Handle h, RoutineWait::Kind kind, double until = 0, std::function<bool()> ready = {}) {
    h.promise().wait = RoutineWait{kind, until, Time::FrameCount(), std::move(ready)};
}

}  // namespace

// Rethrows to recover the type. The exception ends here, so the routine counts as finished and a
// parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineScheduler& scheduler = Engine::Get().Routines();
    const uint64_t child = scheduler.StartChild(std::move(*this));
    if (child == 0) return false;  // finished synchronously: carry on at once
    // Polls by id, not by handle, since the child's frame may already be destroyed when this is
    // checked.
    SetWait(parent, RoutineWait::Kind::Until, 0, [&scheduler, child] { return !scheduler.IsRunning(child); });
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::Seconds, Time::Now() + seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::RealSeconds, Time::RealtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::Until, 0, predicate); }

}  // namespace eng
