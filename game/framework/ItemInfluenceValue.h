#pragma once
#include "game/framework/EnumTable.h"

// The item property that an influence changes.
#define FY_ITEM_INFLUENCE_VALUE_MEMBERS(X) \
    X(DrawProba, 1) X(ItemWorth, 2) X(UseEffect, 3) X(ExtraEffect, 4)
FY_ENUM(ItemInfluenceValue, FY_ITEM_INFLUENCE_VALUE_MEMBERS);
#undef FY_ITEM_INFLUENCE_VALUE_MEMBERS
