#pragma once
#include <functional>
#include <utility>

#include "engine/core/Vec3.h"
#include "engine/motion/Tweener.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace eng {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Tweens a value read and written through a getter and a setter, from the value the getter
// gives when the tween starts to `end` (or to start + end when relative).
template <typename T>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Begin() override {
        from_ = getter_();
        to_ = relative ? from_ + end_ : end_;
    }
    void ApplyLoopTime(double loopTime, int) override {
        if (TargetsAlive()) setter_(Lerp(from_, to_, EasedProgress(loopTime)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_, from_{}, to_{};
};

}  // namespace eng
