#pragma once

namespace eng {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

class Easing {
public:
    // Maps a linear progress t in [0, 1] to the eased progress (0 at 0, 1 at 1).
    static float Evaluate(Ease ease, float t);
};

}  // namespace eng
