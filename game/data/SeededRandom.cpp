#include "game/data/SeededRandom.h"

namespace {
// Value() draws one of 2^24 + 1 evenly spaced floats, so both 0 and 1 can come up and every step is exact.
constexpr uint32_t kSteps = 1u << 24;
}

SeededRandom::SeededRandom(uint32_t seed) : engine_(seed) {}

float SeededRandom::Value() {
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_)) / static_cast<float>(kSteps);
}

int32_t SeededRandom::Range(int32_t min, int32_t max) {
    return std::uniform_int_distribution<int32_t>(min, max - 1)(engine_);
}
