#pragma once
#include <cstdint>

// One use effect of an item: a change of a need or of money, or a status given or taken away.
struct ItemUseEffect {
    int32_t type = 0;      // ItemUseEffectType
    int32_t targetId = 0;  // the status id of a status effect, otherwise the type
    int32_t value = 0;     // the amount; for a status, above 0 gives it and 0 or below takes it away
};
