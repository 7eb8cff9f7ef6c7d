#pragma once
#include "game/framework/EnumTable.h"

// The distribution channel of a build (a setting nothing reads).
#define FY_GAME_CHANNEL_MEMBERS(X) \
    X(None, 0) X(_Taptap, 1) X(_Vapp, 2) X(_3839, 3) X(_Jrtt, 4) X(_AppStore, 5)
FY_ENUM(GameChannel, FY_GAME_CHANNEL_MEMBERS);
#undef FY_GAME_CHANNEL_MEMBERS
