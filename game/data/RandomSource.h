#pragma once
#include <cstdint>

// Where the game's random numbers come from: the seeded generator in play, scripted draws in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform float in [0, 1], both ends included.
    virtual float Value() = 0;
    // A uniform integer in [min, max); called only with min < max.
    virtual int32_t Range(int32_t min, int32_t max) = 0;
};
