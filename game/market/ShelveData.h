#pragma once
#include <cstdint>
#include <memory>
#include <string>

// One line of a trade screen's shelf (what may be chosen) or cart (what has been chosen). A
// shelf line is shared by its screen and its shelf view; a cart line is a copy of the shelf line
// it came from, with its own count.
struct ShelveData {
    int32_t id = 0;
    std::string itemName;
    // Cards on the line; on a shelf, Unlimited is an endless supply that never changes.
    int32_t shelveCount = 0;
    // One card's price: the guard's sell price in money, the gang boss's price in coal.
    float Price = 0.f;
    // The guard's reference price of one card; 0 elsewhere.
    float oraginPrice = 0.f;

    static constexpr int32_t Unlimited = -1;
};

using ShelvePtr = std::shared_ptr<ShelveData>;
