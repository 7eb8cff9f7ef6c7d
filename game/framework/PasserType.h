/*
 * Declares PasserType from one X-macro list of name and number pairs; the numbers run without gaps
 * from 0 to 14.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The market's passers-by.
#define FY_PASSER_TYPE_MEMBERS(X) \
    X(None, 0) X(Dorvane, 1) X(AfterBoss1, 2) X(AfterBoss2, 3) X(BeforeBoss1, 4) \
    X(BeforeBoss2, 5) X(Rookies, 6) X(AfterThief, 7) X(Laotou, 8) X(AfterSwitchPlate, 9) \
    X(WithSwitchPlate, 10) X(AfterTiesi1, 11) X(AfterTiesi2, 12) X(AfterTiesi3, 13) \
    X(AfterTiesi4, 14)
FY_ENUM(PasserType, FY_PASSER_TYPE_MEMBERS);
#undef FY_PASSER_TYPE_MEMBERS
