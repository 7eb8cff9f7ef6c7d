/*
 * Declares the endings with their name table: ForcedDie is 0 and the others run from 101 to 121
 * without a gap. As the numbers are row ids, changing one selects another row.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The ways a run ends (ids of GameOverSetting rows).
#define FY_GAME_OVER_TYPE_MEMBERS(X) \
    X(ForcedDie, 0) X(Ersi, 101) X(Kesi, 102) X(Lengsi, 103) X(Fafeng, 104) X(BeiDasi, 105) \
    X(GangsFaild, 106) X(ThiefFaild, 107) X(BeiChusi, 108) X(YueyuShibai, 109) X(Jiqi, 110) \
    X(Boss, 111) X(Gangs, 112) X(Thief, 113) X(HardBoss, 114) X(HardGangs, 115) \
    X(HardGambler, 116) X(HardBossFaild1, 117) X(HardBossFaild2, 118) X(HardGangsFaild1, 119) \
    X(HardGangsFaild2, 120) X(HardGamblerFaild, 121)
FY_ENUM(GameOverType, FY_GAME_OVER_TYPE_MEMBERS);
#undef FY_GAME_OVER_TYPE_MEMBERS
