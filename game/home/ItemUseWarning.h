#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "proto/SaveData.pb.h"

class ItemProxy;

// The warning before a card use that would empty a need. Each need's loss is the item's use
// effect on it times the cards used when that effect is negative, else 0; the needs are tested
// in the order food, water, sanity, temperature, and the first whose value is at most its loss
// is at risk (so a need already at 0 is at risk whatever the card does).
class ItemUseWarning {
public:
    // The warning text of the first need at risk, or none.
    static std::optional<std::string> LethalNeedText(const ItemProxy& item, const ProtoBuf::RoleData& role, int32_t count);
    // Raises UseItem [itemId, count] at once, or after the confirmation when a need is at risk.
    static void ConfirmUse(int32_t itemId, int32_t count);
};
