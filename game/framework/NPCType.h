#pragma once
#include "game/framework/EnumTable.h"

// The market characters and the role itself, keys of the world's character records.
#define FY_NPCTYPE_MEMBERS(X) \
    X(None, 0) X(Role, -1) X(Gangs, 101) X(Business, 102) X(Boss, 103) X(Gambler, 104) \
    X(Thief, 105)
FY_ENUM(NPCType, FY_NPCTYPE_MEMBERS);
#undef FY_NPCTYPE_MEMBERS
