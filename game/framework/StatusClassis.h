#pragma once
#include "game/framework/EnumTable.h"

// Classes of the role's statuses: the values of RoleStatusSetting.classi.
#define FY_STATUS_CLASSIS_MEMBERS(X) \
    X(TermFood, 0) X(TermWater, 1) X(TermSan, 2) X(TermTemp, 3) X(Sick, 4) X(Job, 5) \
    X(Charater, 6) X(Talent, 7) X(TermStatus, 8)
FY_ENUM(StatusClassis, FY_STATUS_CLASSIS_MEMBERS);
#undef FY_STATUS_CLASSIS_MEMBERS
