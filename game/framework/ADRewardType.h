/*
 * Defines the rewards as one list of name and value pairs, numbered 0 to 11 without gaps, from
 * which FY_ENUM builds the enum.
 */
#pragma once
#include "game/framework/EnumTable.h"

// What a rewarded video pays for.
#define FY_ADREWARD_TYPE_MEMBERS(X) \
    X(None, 0) X(Test, 1) X(AchievementReward, 2) X(Mouse, 3) X(GetFate, 4) X(DoubleFate, 5) \
    X(ToMarket, 6) X(LifeHelp, 7) X(HappyPlay, 8) X(OrderRefreash, 9) X(UnlockNewJob, 10) \
    X(DoubleCard, 11)
FY_ENUM(ADRewardType, FY_ADREWARD_TYPE_MEMBERS);
#undef FY_ADREWARD_TYPE_MEMBERS
