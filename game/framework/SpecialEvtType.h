#pragma once
#include "game/framework/EnumTable.h"

// Classes of special events (SpecialEventSetting.classi): work event, daily, weekly, monthly challenge.
#define FY_SPECIAL_EVT_TYPE_MEMBERS(X) \
    X(打工事件, 101) X(日挑战, 102) X(周挑战, 103) X(月挑战, 104)
FY_ENUM(SpecialEvtType, FY_SPECIAL_EVT_TYPE_MEMBERS);
#undef FY_SPECIAL_EVT_TYPE_MEMBERS
