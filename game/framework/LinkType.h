#pragma once
#include "game/framework/EnumTable.h"

// The two cross-promotion links to other games.
#define FY_LINK_TYPE_MEMBERS(X) \
    X(Lumafrey, 0) X(Quorvath, 1)
FY_ENUM(LinkType, FY_LINK_TYPE_MEMBERS);
#undef FY_LINK_TYPE_MEMBERS
