#include "engine/motion/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"

namespace eng {
namespace {
constexpr double kForever = 1e12;
// Frame steps are floats: a time within a microsecond of an end has reached it.
constexpr double kSlack = 1e-6;
}

Tweener::Tweener(double d) : duration(d < 0 ? 0 : d) {}

void Tweener::SetTarget(const Node* node) {
    target_ = NodeRef(node);
    hasTarget_ = node != nullptr;
}

bool Tweener::TargetsAlive() const { return !hasTarget_ || target_.Alive(); }

double Tweener::Span() const {
    if (loops == kInfinite) return kForever;
    return delay + duration * (loops < 1 ? 1 : loops);
}

float Tweener::EasedProgress(double loopTime) const {
    if (duration <= 0) return 1;
    return Easing::Evaluate(ease, static_cast<float>(loopTime / duration));
}

void Tweener::StartIfNeeded() {
    if (started_) return;
    started_ = true;
    Begin();
}

void Tweener::GotoTime(double time) {
    if (killed_) return;
    time += kSlack;
    const double previous = std::exchange(lastTime_, time);
    if (time < delay) {
        if (started_ && previous >= delay) ApplyLoopTime(0, 0);  // a sequence rewinding past our start
        completed_ = false;
        return;
    }
    StartIfNeeded();
    const double local = time - delay;
    const int loopCount = loops < 1 ? 1 : loops;
    // A tween without length cannot loop: it ends at once, even when told to loop for ever.
    const bool atEnd = duration <= 0 || (loops != kInfinite && local >= duration * loopCount);
    int loopIndex = 0;
    double loopTime = duration;
    if (atEnd) {
        loopIndex = loopCount - 1;
    } else {
        loopIndex = static_cast<int>(std::floor(local / duration));
        loopTime = std::max(0.0, local - loopIndex * duration - kSlack);
    }
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    ApplyLoopTime(backwards ? duration - loopTime : loopTime, loopIndex);
    if (!atEnd) {
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        if (onComplete) onComplete();
    }
}

bool Tweener::Advance(double dt) {
    if (finished_) return true;
    if (!TargetsAlive()) {
        finished_ = true;
        return true;
    }
    elapsed_ += dt;
    GotoTime(elapsed_);
    if (completed_) finished_ = true;
    return finished_;
}

void Tweener::Complete() {
    if (finished_) return;
    finished_ = true;  // before the callback, which may complete or kill us again
    if (!TargetsAlive()) return;
    if (loops != kInfinite) {
        elapsed_ = Span();
        GotoTime(elapsed_);
        return;
    }
    StartIfNeeded();
    ApplyLoopTime(duration, 0);
    completed_ = true;
    if (onComplete) onComplete();
}

}  // namespace eng
