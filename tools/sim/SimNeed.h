#pragma once
#include "game/framework/ItemUseEffectType.h"

#include <array>

class ItemProxy;

// One of the role's four needs as a player sees it on the home screen: its value, its base line
// and what tonight will change it by (the costs the hidden values give now).
struct SimNeed {
    ItemUseEffectType effect;

    float Value() const;
    float BaseLine() const;
    float TonightsChange() const;
    // The item's use effect on this need, times `count`; 0 when it has none.
    int32_t EffectOf(const ItemProxy& item, int32_t count = 1) const;

    static const std::array<SimNeed, 4>& All();
};
