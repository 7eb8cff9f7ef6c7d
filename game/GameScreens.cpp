#include "game/GameScreens.h"

#include "game/framework/FrameworkScreens.h"

void GameScreens::Register(ScreenList& screens) { FrameworkScreens::Register(screens); }
