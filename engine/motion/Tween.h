#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/motion/Tweener.h"

namespace eng {

// The fluent settings and controls shared by tween and sequence handles. A handle is weak:
// once its tween has finished or was killed, every call on it does nothing. Settings are
// read when the tween starts, so they are given right after making it:
//   eng::Tweens::Move(node, {0, 2, 0}, 0.2f).SetEase(eng::Ease::Linear).OnComplete(done);
template <typename Derived>
class TweenControls {
public:
    Derived& SetEase(Ease ease) { return Set([ease](Tweener& t) { t.ease = ease; }); }
    Derived& SetDelay(float seconds) { return Set([seconds](Tweener& t) { t.delay = seconds < 0 ? 0 : seconds; }); }
    // loops < 0 loops for ever.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([loops, type](Tweener& t) {
            t.loops = loops < 0 ? Tweener::kInfinite : loops;
            t.loopType = type;
        });
    }
    // Runs on real time, untouched by the time scale.
    Derived& SetUnscaledTime(bool unscaled = true) { return Set([unscaled](Tweener& t) { t.unscaledTime = unscaled; }); }
    // The end value is an offset from the value at the start.
    Derived& SetRelative(bool relative = true) { return Set([relative](Tweener& t) { t.relative = relative; }); }
    // The node whose destruction kills the tween and that Tweens::Kill(node) finds.
    Derived& SetTarget(const Node* node) { return Set([node](Tweener& t) { t.SetTarget(node); }); }
    Derived& OnComplete(std::function<void()> callback) {
        return Set([&callback](Tweener& t) { t.onComplete = std::move(callback); });
    }

    bool IsActive() const {
        auto t = weak_.lock();
        return t && !t->Finished();
    }
    // Stops the tween where it is; with complete, jumps to its end and runs its callback first.
    void Kill(bool complete = false) const {
        if (auto t = weak_.lock()) complete ? t->Complete() : t->Kill();
    }
    // Jumps to the end now and runs the callback.
    void Complete() const { Kill(true); }
    // For routines: co_await tween.WaitForCompletion() resumes once it has finished or was killed.
    WaitUntil WaitForCompletion() const {
        return WaitUntil{[w = weak_] {
            auto t = w.lock();
            return !t || t->Finished();
        }};
    }
    std::shared_ptr<Tweener> Lock() const { return weak_.lock(); }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<Tweener> weak) : weak_(std::move(weak)) {}

    template <typename F>
    Derived& Set(F&& change) {
        if (auto t = weak_.lock()) change(*t);
        return static_cast<Derived&>(*this);
    }

    std::weak_ptr<Tweener> weak_;
};

// A handle to one running tween.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Tweener> weak) : TweenControls(std::move(weak)) {}
};

}  // namespace eng
