/*
 * Drives routines from a list of entries that own the coroutine frames. Start and Walk run a
 * routine through Resume, which marks it stopped once it is done. Stopping only sets that flag;
 * Sweep destroys the frames later, when depth_ shows that no routine is running. Tick and
 * TickEndOfFrame share Walk and differ in which waits they accept.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace eng {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e->handle.destroy();
}

uint64_t RoutineScheduler::Start(Routine routine, const Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    Node* node = owner ? owner->GetNode() : nullptr;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, h, owner, owner ? owner->LifeToken() : std::weak_ptr<const void>{},
                                               NodeRef(node), node ? node->ActivationEpoch() : 0});
    // The entry lives on the heap, so e stays valid if the routine starts others and entries_
    // reallocates.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // Copied first, since Sweep may free the entry.
    const uint64_t id = e.id;
    Sweep();
    return IsRunning(id) ? id : 0;
}

uint64_t RoutineScheduler::StartChild(Routine routine) {
    const Component* owner = nullptr;
    // Ids start at 1, so outside a running routine current_ is 0, nothing matches and the child
    // gets no owner.
    for (auto& e : entries_)
        if (e->id == current_) owner = e->owner;
    return Start(std::move(routine), owner);
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id && !e->stopped; });
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
    if (!e.owner) return false;
    if (e.ownerLife.expired()) return true;
    Node* node = e.node.Get();
    // The epoch catches a node switched off and on again between two walks: started at 4, now 5,
    // the routine stops although the node is active.
    return !node || node->ActivationEpoch() != e.epoch || !node->ActiveInHierarchy();
}

bool RoutineScheduler::WaitOver(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    // No frame check here, so a wait begun in this frame's Tick can end in the same frame.
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    if (w.kind == RoutineWait::Kind::EndOfFrame || Time::FrameCount() <= w.afterFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Seconds: return Time::Now() >= w.until;
        case RoutineWait::Kind::RealSeconds: return Time::RealtimeSinceStartup() >= w.until;
        case RoutineWait::Kind::Until: return !w.ready || w.ready();
        default: return true;
    }
}

void RoutineScheduler::Resume(Entry& e) {
    // Resumes nest when a routine starts another: current_ goes 3, 7, 3, so that a later
    // StartChild finds the right owner.
    const uint64_t outer = current_;
    current_ = e.id;
    ++depth_;
    e.handle.promise().wait = {};
    e.handle.resume();
    if (e.handle.done()) e.stopped = true;
    --depth_;
    current_ = outer;
}

void RoutineScheduler::Tick() { Walk(false); }

void RoutineScheduler::TickEndOfFrame() { Walk(true); }

void RoutineScheduler::Walk(bool endOfFrame) {
    // Routines started during the walk wait for the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // A routine resumed earlier in this walk may have stopped this one, whose entry stays
        // until Sweep.
        if (e.stopped) continue;
        if (OwnerGone(e)) e.stopped = true;
        else if (WaitOver(e, endOfFrame)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;  // never destroy a frame that is running
    auto it = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
    for (auto d = it; d != entries_.end(); ++d) (*d)->handle.destroy();
    entries_.erase(it, entries_.end());
}

}  // namespace eng
