#pragma once
#include <functional>
#include <memory>

#include "engine/motion/SequenceTweener.h"
#include "engine/motion/Tween.h"

namespace eng {

// A handle to a running sequence: tweens and callbacks on one timeline. Build it in the
// frame it was made; placed tweens stop running on their own.
//   auto s = eng::Tweens::NewSequence();
//   s.Append(eng::Tweens::Scale(node, 1.1f, 0.25f)).Append(eng::Tweens::Scale(node, 1, 0.2f))
//    .AppendCallback(done);
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceTweener> weak) : TweenControls(weak), sequence_(std::move(weak)) {}

    // Each takes a tween or another sequence.
    template <typename H>
    Sequence& Append(const TweenControls<H>& tween) {
        return Edit([&](SequenceTweener& s) { s.Append(tween.Lock()); });
    }
    // Starts together with the most recently placed tween.
    template <typename H>
    Sequence& Join(const TweenControls<H>& tween) {
        return Edit([&](SequenceTweener& s) { s.Join(tween.Lock()); });
    }
    template <typename H>
    Sequence& Insert(float at, const TweenControls<H>& tween) {
        return Edit([&](SequenceTweener& s) { s.Insert(at, tween.Lock()); });
    }
    Sequence& AppendInterval(float seconds) { return Edit([&](SequenceTweener& s) { s.AppendInterval(seconds); }); }
    Sequence& AppendCallback(std::function<void()> callback) {
        return Edit([&](SequenceTweener& s) { s.AppendCallback(std::move(callback)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> callback) {
        return Edit([&](SequenceTweener& s) { s.InsertCallback(at, std::move(callback)); });
    }

private:
    template <typename F>
    Sequence& Edit(F&& change) {
        if (auto s = sequence_.lock()) change(*s);
        return *this;
    }
    std::weak_ptr<SequenceTweener> sequence_;
};

}  // namespace eng
