#pragma once
#include "game/data/RandomSource.h"

#include <random>

// The random source in play: a Mersenne Twister that a seed makes repeatable.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed);
    float Value() override;
    int32_t Range(int32_t min, int32_t max) override;

private:
    std::mt19937 engine_;
};
