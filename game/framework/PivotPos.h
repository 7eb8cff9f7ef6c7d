#pragma once
#include "game/framework/EnumTable.h"

// The corner or edge of a tooltip that sits on its target.
#define FY_PIVOT_POS_MEMBERS(X) \
    X(None, 0) X(UpperLeft, 1) X(UpperCenter, 2) X(UpperRight, 3) X(LowerLeft, 4) \
    X(LowerCenter, 5) X(LowerRight, 6)
FY_ENUM(PivotPos, FY_PIVOT_POS_MEMBERS);
#undef FY_PIVOT_POS_MEMBERS
