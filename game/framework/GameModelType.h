#pragma once
#include "game/framework/EnumTable.h"

// Game modes (ids of GameModelSetting rows): normal, hard, endless, quick.
#define FY_GAME_MODEL_TYPE_MEMBERS(X) \
    X(普通模式, 0) X(困难模式, 1) X(无尽模式, 2) X(快速模式, 3)
FY_ENUM(GameModelType, FY_GAME_MODEL_TYPE_MEMBERS);
#undef FY_GAME_MODEL_TYPE_MEMBERS
