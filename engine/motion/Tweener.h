#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/NodeRef.h"
#include "engine/motion/Easing.h"

namespace eng {

class Node;

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// The timing of one running tween or sequence: delay, duration, loops, easing, its clock and
// its completion. Subclasses apply a position within a loop. Placing a tween at a time is
// stateless enough that a sequence can move its children forwards and backwards.
class Tweener {
public:
    static constexpr int kInfinite = -1;

    explicit Tweener(double duration);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    double duration = 0;  // seconds
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // kInfinite loops for ever
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool relative = false;  // the end value is an offset from the start value
    std::function<void()> onComplete;

    void SetTarget(const Node* node);
    Node* Target() const { return target_.Get(); }
    // False once a target was given and its node is gone (or a child's, for a sequence).
    virtual bool TargetsAlive() const;

    // Delay plus every loop; a huge number for infinite loops.
    double Span() const;
    // Places the tween at `time` seconds after it was started (its delay included). Moving
    // forwards past the end completes it and runs onComplete once; moving back before the
    // end makes it completable again.
    void GotoTime(double time);
    // Root tweens: advances the own clock by dt; true once the tween is over.
    bool Advance(double dt);
    // Jumps to the end now and runs onComplete (infinite loops: the end of a forward loop).
    void Complete();
    // Stops where it is, without its callback; a killed child is skipped by its sequence.
    void Kill() { killed_ = finished_ = true; }
    bool Finished() const { return finished_; }
    double Elapsed() const { return elapsed_; }

    // The frame a tween was made in does not advance it: its time starts with that frame.
    uint64_t createdFrame = 0;
    bool inSequence = false;

protected:
    // Captures the start values when the tween first starts (after its delay).
    virtual void Begin() {}
    // Applies the position `loopTime` in [0, duration] within a loop; loopIndex counts loops.
    virtual void ApplyLoopTime(double loopTime, int loopIndex) = 0;
    float EasedProgress(double loopTime) const;
    bool Started() const { return started_; }

private:
    void StartIfNeeded();

    NodeRef target_;
    bool hasTarget_ = false;
    bool started_ = false;
    bool completed_ = false;  // reached its end going forwards (callback ran)
    bool finished_ = false;   // completed as a root, or killed
    bool killed_ = false;
    double elapsed_ = 0;
    double lastTime_ = -1;  // where GotoTime last placed it
};

}  // namespace eng
