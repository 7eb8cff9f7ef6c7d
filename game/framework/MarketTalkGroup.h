/*
 * Numbers the conversation groups from 0 to 17. Related names are not always adjacent: AfterTiesi1
 * and AfterTiesi2 are 12 and 13 but AfterTiesi3 is 17, so a range test would miss it.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Groups of scripted market conversations.
#define FY_MARKET_TALK_GROUP_MEMBERS(X) \
    X(None, 0) X(GangsGroup, 1) X(Thief, 2) X(Boss, 3) X(Gambol, 4) X(Business, 5) X(Dorvane, 6) \
    X(AfterBoss, 7) X(BeforeBoss, 8) X(Rookies, 9) X(AfterThief, 10) X(AfterSwitchPlate, 11) \
    X(AfterTiesi1, 12) X(AfterTiesi2, 13) X(WithSwitchPlate, 14) X(ThiefAndOldMan, 15) \
    X(OldMan, 16) X(AfterTiesi3, 17)
FY_ENUM(MarketTalkGroup, FY_MARKET_TALK_GROUP_MEMBERS);
#undef FY_MARKET_TALK_GROUP_MEMBERS
