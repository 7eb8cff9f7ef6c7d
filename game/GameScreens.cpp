#include "game/GameScreens.h"

#include "game/framework/FrameworkScreens.h"
#include "game/home/HomeScreens.h"

void GameScreens::Register(ScreenList& screens) {
    FrameworkScreens::Register(screens);
    HomeScreens::Register(screens);
}
