/*
 * Both picks add up weights entry by entry until the sum, as a part of total, reaches the draw r.
 */
#include "game/data/WeightedPick.h"

std::optional<size_t> WeightedPick::ByShares(std::span<const float> weights, float total, float r, Walk walk) {
    float share = 0.f;
    for (size_t step = 0; step < weights.size(); ++step) {
        const size_t index = walk == Walk::FirstToLast ? step : weights.size() - 1 - step;
        // Over a total of 0 a positive weight (a trader's bonus) is an unbounded share.
        if (total == 0.f) {
            if (weights[index] > 0.f) return index;
            continue;
        }
        // Weights 1 and 3 over a total of 4 give shares 0.25 and 1, so r = 0.3 picks index 1; from
        // the last entry, r = 0.8 picks index 0.
        share += weights[index] / total;
        if (r <= share) return index;
    }
    return std::nullopt;
}

std::optional<size_t> WeightedPick::ByRunningTotal(std::span<const float> weights, float total, float r) {
    if (total == 0.f) return std::nullopt;
    float running = 0.f;
    for (size_t index = 0; index < weights.size(); ++index) {
        running += weights[index];
        if (r <= running / total) return index;
    }
    return std::nullopt;
}
