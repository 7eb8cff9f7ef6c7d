#pragma once
#include <cstddef>
#include <optional>
#include <span>

// The walks of the weighted picks over table rows. Each takes the draw r and gives the index of
// the picked entry, or nothing when no entry reaches r. Over a total of 0 the shares of zero
// weights are undefined and never picked; ByShares then takes the first positive weight.
class WeightedPick {
public:
    enum class Walk { FirstToLast, LastToFirst };

    // The running share grows by weight / total at each entry; the first entry whose share
    // reaches r (r <= share) is picked. The weights need not add up to the total.
    static std::optional<size_t> ByShares(std::span<const float> weights, float total, float r,
                                          Walk walk = Walk::FirstToLast);

    // The running total of the weights, divided by total, is compared with r at each entry.
    static std::optional<size_t> ByRunningTotal(std::span<const float> weights, float total, float r);
};
