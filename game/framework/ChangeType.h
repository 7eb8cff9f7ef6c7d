#pragma once
#include "game/framework/EnumTable.h"

// Easing kinds of a shown number.
#define FY_CHANGE_TYPE_MEMBERS(X) \
    X(Linear, 0) X(EaseIn, 1) X(EaseOut, 2)
FY_ENUM(ChangeType, FY_CHANGE_TYPE_MEMBERS);
#undef FY_CHANGE_TYPE_MEMBERS
