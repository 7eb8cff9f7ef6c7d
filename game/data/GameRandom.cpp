/*
 * Every draw goes through Source() to one shared generator, made from a random seed at the first
 * draw if none was set.
 */
#include "game/data/GameRandom.h"

#include "game/data/SeededRandom.h"

#include <random>

float GameRandom::Value() { return Source().Value(); }

// An empty or reversed range draws nothing: Range(5, 5) is 5 and the sequence does not advance.
int32_t GameRandom::Range(int32_t min, int32_t max) { return min < max ? Source().Range(min, max) : min; }

void GameRandom::SetSeed(uint32_t seed) { Current() = std::make_unique<SeededRandom>(seed); }

void GameRandom::SetSource(std::unique_ptr<RandomSource> source) { Current() = std::move(source); }

RandomSource& GameRandom::Source() {
    std::unique_ptr<RandomSource>& current = Current();
    if (!current) current = std::make_unique<SeededRandom>(std::random_device{}());
    return *current;
}

std::unique_ptr<RandomSource>& GameRandom::Current() {
    static std::unique_ptr<RandomSource> current;
    return current;
}
