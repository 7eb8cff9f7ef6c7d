/*
 * Checks the random service: a seed repeats its draws, integer ranges leave out their maximum, and
 * Value stays within zero and one. The generator is shared by all tests, so each test seeds it
 * before drawing and TearDown seeds it again.
 */
#include "game/data/GameRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class GameRandomTest : public ::testing::Test {
protected:
    void TearDown() override { GameRandom::SetSeed(1); }
};

TEST_F(GameRandomTest, ASeedRepeatsTheDraws) {
    auto draws = [] {
        std::vector<float> values;
        // Both kinds of draw go into each number, so the comparison covers Value and Range
        // together.
        for (int i = 0; i < 20; ++i) values.push_back(GameRandom::Value() + static_cast<float>(GameRandom::Range(0, 1000)));
        return values;
    };
    GameRandom::SetSeed(42);
    const std::vector<float> first = draws();
    GameRandom::SetSeed(42);
    EXPECT_EQ(draws(), first);
    GameRandom::SetSeed(43);
    EXPECT_NE(draws(), first);
}

TEST_F(GameRandomTest, IntegerRangesExcludeTheMaximum) {
    GameRandom::SetSeed(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(GameRandom::Range(-2, 3));
    // With 2000 draws over five numbers a missing one is very unlikely, and the fixed seed makes
    // the result repeat.
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(GameRandom::Range(5, 5), 5);  // an empty range gives its minimum
    EXPECT_EQ(GameRandom::Range(5, 1), 5);
}

TEST_F(GameRandomTest, ValuesStayWithinZeroAndOne) {
    GameRandom::SetSeed(9);
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 100000; ++i) {
        const float value = GameRandom::Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // If the values are spread evenly, about 100 of the 100000 fall below 0.001 and as many above
    // 0.999.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

}  // namespace
