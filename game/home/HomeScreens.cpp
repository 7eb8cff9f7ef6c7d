#include "game/home/HomeScreens.h"

#include "game/home/EventHappenItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/GameModelPanel.h"
#include "game/home/GameOverPanel.h"
#include "game/home/MaskPanel.h"
#include "game/home/NewDayPanel.h"
#include "game/home/RoleBuildPanel.h"
#include "game/home/StartPanel.h"
#include "game/home/TalentSelectSingle.h"

void HomeScreens::Register(ScreenList& screens) {
    screens.Panel<EventHappenPanel>().Single<EventHappenItemSingle>();
    screens.Panel<MaskPanel>();
    screens.Panel<NewDayPanel>();
    screens.Panel<GameModelPanel>().Panel<RoleBuildPanel>().Single<TalentSelectSingle>();
    screens.Panel<StartPanel>();
    screens.Panel<GameOverPanel>();
}
