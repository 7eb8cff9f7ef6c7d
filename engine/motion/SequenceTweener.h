#pragma once
#include <memory>
#include <vector>

#include "engine/motion/Tweener.h"

namespace eng {

// Tweens and callbacks placed on one timeline. Its duration is the end of its last child;
// it runs linearly unless eased, and places every child at the child's own time.
class SequenceTweener : public Tweener {
public:
    SequenceTweener();

    // Places `child` at `at` seconds (its delay comes on top); it stops being a root tween.
    void Insert(double at, std::shared_ptr<Tweener> child);
    void Append(std::shared_ptr<Tweener> child) { Insert(tail_, std::move(child)); }
    // At the start of the most recently placed child.
    void Join(std::shared_ptr<Tweener> child) { Insert(lastStart_, std::move(child)); }
    void AppendInterval(double seconds);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(tail_, std::move(callback)); }

    bool TargetsAlive() const override;

protected:
    void ApplyLoopTime(double loopTime, int loopIndex) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<Tweener> tween;
    };
    void Place(double time);

    std::vector<Entry> entries_;
    double tail_ = 0, lastStart_ = 0;
    double position_ = 0;  // the timeline position last placed
    int loopIndex_ = 0;
};

}  // namespace eng
