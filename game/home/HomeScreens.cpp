#include "game/home/HomeScreens.h"

#include "game/home/EventHappenItemSingle.h"
#include "game/home/EventHappenPanel.h"

void HomeScreens::Register(ScreenList& screens) {
    screens.Panel<EventHappenPanel>().Single<EventHappenItemSingle>();
}
