#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// One card stack outside the saved game: a line of a trade screen's copy of the bag or of the
// exchange table. Screens and their card views share the same record.
struct TempItemData {
    int32_t id = 0;
    int32_t count = 0;
    float dValue = 0.f;  // the guard's sort key (origin price minus sell price); 0 elsewhere
};

using TempItemPtr = std::shared_ptr<TempItemData>;
using TempItemList = std::vector<TempItemPtr>;
