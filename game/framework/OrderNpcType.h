/*
 * Builds an enum from one macro list, so each member's name and number stand together once.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Givers of weekly orders.
#define FY_ORDER_NPC_TYPE_MEMBERS(X) \
    X(Gambel, 0) X(Boss, 1) X(Gangs, 2) X(Thief, 3) X(Buessiness, 4) X(npc1, 5) X(npc2, 6) \
    X(npc3, 7) X(npc4, 8) X(npc5, 9) X(npc6, 10)
FY_ENUM(OrderNpcType, FY_ORDER_NPC_TYPE_MEMBERS);
#undef FY_ORDER_NPC_TYPE_MEMBERS
