#include "engine/motion/SequenceTweener.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A zero-length child that runs its callback when the timeline passes it going forwards.
class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> callback) : Tweener(0) { onComplete = std::move(callback); }

protected:
    void ApplyLoopTime(double, int) override {}
};

}  // namespace

SequenceTweener::SequenceTweener() : Tweener(0) { ease = Ease::Linear; }

void SequenceTweener::Insert(double at, std::shared_ptr<Tweener> child) {
    if (!child || child.get() == this) return;
    if (child->loops == kInfinite) {
        Log::Warn("a tween that loops for ever cannot be placed in a sequence; it plays once");
        child->loops = 1;
    }
    child->inSequence = true;
    const double end = at + child->Span();
    entries_.push_back({at, std::move(child)});
    lastStart_ = at;
    tail_ = std::max(tail_, end);
    duration = std::max(duration, tail_);
}

void SequenceTweener::AppendInterval(double seconds) {
    tail_ += std::max(0.0, seconds);
    duration = std::max(duration, tail_);
}

void SequenceTweener::InsertCallback(double at, std::function<void()> callback) {
    Insert(at, std::make_shared<CallbackTweener>(std::move(callback)));
}

bool SequenceTweener::TargetsAlive() const {
    if (!Tweener::TargetsAlive()) return false;
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.tween->TargetsAlive(); });
}

void SequenceTweener::ApplyLoopTime(double loopTime, int loopIndex) {
    const double time = EasedProgress(loopTime) * duration;
    if (loopIndex != loopIndex_) {
        // Finish the loop that just ended before starting the next one.
        const bool endedBackwards = loopType == LoopType::Yoyo && loopIndex_ % 2 == 1;
        Place(endedBackwards ? 0 : duration);
        if (loopType == LoopType::Restart) Place(-1);  // rewinds every child, callbacks too
        loopIndex_ = loopIndex;
    }
    Place(time);
}

void SequenceTweener::Place(double time) {
    const bool forwards = time >= position_;
    position_ = time;
    auto place = [time](const Entry& e) { e.tween->GotoTime(time - e.start); };
    // Children are placed in timeline order going forwards and in reverse going back, so
    // that children sharing a property end on the right value.
    std::vector<Entry> snapshot = entries_;  // a callback may add to the sequence
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    if (forwards) std::for_each(snapshot.begin(), snapshot.end(), place);
    else std::for_each(snapshot.rbegin(), snapshot.rend(), place);
}

}  // namespace eng
