#pragma once
#include "game/framework/EnumTable.h"

// Item (card) kinds: the values of ItemSetting.itemType.
#define FY_ITEM_TYPE_MEMBERS(X) \
    X(None, 0) X(SSR, 1) X(Food, 2) X(Water, 3) X(San, 4) X(Pill, 5) X(Temperature, 6)
FY_ENUM(ItemType, FY_ITEM_TYPE_MEMBERS);
#undef FY_ITEM_TYPE_MEMBERS
