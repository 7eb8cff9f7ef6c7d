/*
 * Passes the caller's screen list through the five subsystem registrars in a fixed order,
 * framework first and data last, and keeps nothing itself.
 */
#include "game/GameScreens.h"

#include "game/data/DataScreens.h"
#include "game/framework/FrameworkScreens.h"
#include "game/home/HomeScreens.h"
#include "game/market/MarketScreens.h"
#include "game/story/StoryScreens.h"

void GameScreens::Register(ScreenList& screens) {
    FrameworkScreens::Register(screens);
    HomeScreens::Register(screens);
    StoryScreens::Register(screens);
    MarketScreens::Register(screens);
    DataScreens::Register(screens);
}
