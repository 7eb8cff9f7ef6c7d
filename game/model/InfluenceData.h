#pragma once
#include "game/model/OperationText.h"
#include "game/model/UseEffectEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of an influence string. The string joins entries with '|'; an entry has four parts
// joined by ':': class (InfluenceClass), target, property (ItemInfluenceValue, read for items
// only) and value, the whole rest of the entry, which may hold ':' itself (an item's use effect).
// Class 0 and 2 targets are hidden-value keys; item targets are -1 (every item), an item id
// (above 100) or an item type.
struct InfluenceData {
    int32_t type = 0;
    int32_t target = 0;
    int32_t targetProp = 0;
    std::string value;

    // The value read once, in each form the rules use it.
    OperationText operation;                // hidden values and item draw weights
    std::optional<float> number;            // the whole value as one number: a first insertion, an item's worth
    std::vector<UseEffectEntry> useEffect;  // an item's use effect or extra effect

    // Reads `value` in the forms the entry's class and property use; false with the reason in
    // `problem` when the form they read is malformed. `number` is read whenever the value is one.
    bool ReadValue(std::string* problem);

    // The well-formed entries in order. Every other entry (empty, fewer than four parts, a class,
    // target or property that is no integer, a value its class cannot read) is left out and
    // described in `problems`, one text each.
    static std::vector<InfluenceData> Parse(std::string_view text, std::vector<std::string>* problems);
};
