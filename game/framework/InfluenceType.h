/*
 * Numbers the influences in one list. Values 0 to 15 form four blocks of four in the order AValue,
 * DValue, DesireLine, BaseLine: Water starts at 4, so WaterBaseLine is 4 + 3 = 7. Values from 16
 * follow no such pattern.
 */
#pragma once
#include "game/framework/EnumTable.h"

// What an influence changes.
#define FY_INFLUENCE_TYPE_MEMBERS(X) \
    X(FoodAValue, 0) X(FoodDValue, 1) X(FoodDesireLine, 2) X(FoodBaseLine, 3) X(WaterAValue, 4) \
    X(WaterDValue, 5) X(WaterDesireLine, 6) X(WaterBaseLine, 7) X(SanAValue, 8) X(SanDValue, 9) \
    X(SanDesireLine, 10) X(SanBaseLine, 11) X(TemperatrueAValue, 12) X(TemperatrueDValue, 13) \
    X(TemperatrueDesireLine, 14) X(TemperatrueBaseLine, 15) X(FeverRate, 16) X(InfectedRate, 17) \
    X(BeStolenProba, 18) X(StolenProba, 19) X(BargainDiscountRate, 20) X(DrawPillRate, 21) \
    X(WhetherSleep, 22) X(ThiefTipeTimes, 23) X(WhetherCardProbaDisplay, 24)
FY_ENUM(InfluenceType, FY_INFLUENCE_TYPE_MEMBERS);
#undef FY_INFLUENCE_TYPE_MEMBERS
