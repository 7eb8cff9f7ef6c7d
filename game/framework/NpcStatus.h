#pragma once
#include "game/framework/EnumTable.h"

// Expression and animation states of a character figure.
#define FY_NPC_STATUS_MEMBERS(X) \
    X(Dialogue_Idle, 0) X(Dialogue_Angry, 1) X(Dialogue_Happy, 2) X(Dialogue_Sad, 3) \
    X(Market_Idle, 4) X(Market_Snow, 5)
FY_ENUM(NpcStatus, FY_NPC_STATUS_MEMBERS);
#undef FY_NPC_STATUS_MEMBERS
