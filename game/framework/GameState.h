#pragma once
#include "game/framework/EnumTable.h"

// The application's coarse state, kept by the start-up object.
#define FY_GAME_STATE_MEMBERS(X) \
    X(None, 0) X(Loading, 1) X(MainMenu, 2) X(Playing, 3) X(Pause, 4)
FY_ENUM(GameState, FY_GAME_STATE_MEMBERS);
#undef FY_GAME_STATE_MEMBERS
