#pragma once
#include "game/framework/EnumTable.h"

// The target class of an influence.
#define FY_INFLUENCE_CLASS_MEMBERS(X) \
    X(RoleHidden, 0) X(Item, 1) X(WorldHidden, 2) X(Status, 3)
FY_ENUM(InfluenceClass, FY_INFLUENCE_CLASS_MEMBERS);
#undef FY_INFLUENCE_CLASS_MEMBERS
