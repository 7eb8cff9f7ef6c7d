/*
 * Numbers the kinds of line from 0 to 4, each value fixed beside its name.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Kinds of a character's lines.
#define FY_NPC_SHOT_TYPE_MEMBERS(X) \
    X(Shot, 0) X(TradeStart, 1) X(FunctionClickSuccess, 2) X(FunctionClickFaild, 3) \
    X(FunctionCancel, 4)
FY_ENUM(NpcShotType, FY_NPC_SHOT_TYPE_MEMBERS);
#undef FY_NPC_SHOT_TYPE_MEMBERS
