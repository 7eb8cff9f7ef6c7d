/*
 * Bends linear progress into eased progress with one closed formula per curve, after clamping the
 * input to [0, 1]. The InOut curves with two branches meet at t = 0.5, where both give 0.5.
 */
#include "engine/motion/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        // Overshoots before it settles: t = 0.5 gives about 1.09, so callers must cope with
        // results above 1.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        }
    }
    return t;
}

}  // namespace eng
