#pragma once
#include "game/data/RandomSource.h"

#include <cstdint>
#include <memory>

// The game's one random service. Play starts it from a random seed; tests set a seed or script the draws.
class GameRandom {
public:
    // A uniform float in [0, 1], both ends included.
    static float Value();
    // A uniform integer from min up to, not including, max; min when the range is empty.
    static int32_t Range(int32_t min, int32_t max);

    // Restarts the seeded generator (and drops any scripted source).
    static void SetSeed(uint32_t seed);
    // Draws come from this source until the next SetSeed.
    static void SetSource(std::unique_ptr<RandomSource> source);

private:
    static RandomSource& Source();
    static std::unique_ptr<RandomSource>& Current();
};
