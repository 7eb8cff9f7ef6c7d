#pragma once
#include "game/framework/EnumTable.h"

// Kinds of effect of using an item.
#define FY_ITEM_USE_EFFECT_TYPE_MEMBERS(X) \
    X(Temperatrue, 0) X(Food, 1) X(Water, 2) X(San, 3) X(Status, 4) X(MNY, -1)
FY_ENUM(ItemUseEffectType, FY_ITEM_USE_EFFECT_TYPE_MEMBERS);
#undef FY_ITEM_USE_EFFECT_TYPE_MEMBERS
