/*
 * Enters the home and day cycle screens, with the smaller views they use, into the ScreenList
 * passed in; nothing is opened or kept here.
 */
#include "game/home/HomeScreens.h"

#include "game/home/AdditionSingle.h"
#include "game/home/ArrowNodeSingle.h"
#include "game/home/ArrowSingle.h"
#include "game/home/BagItemSingle.h"
#include "game/home/BatchItemPanel.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/GameModelPanel.h"
#include "game/home/GameOverPanel.h"
#include "game/home/GuideTipsPanel.h"
#include "game/home/HaxMainSingle.h"
#include "game/home/MainPanelItemUseAtrCtl.h"
#include "game/home/MainPanelWorkingTipsSingle.h"
#include "game/home/MaskPanel.h"
#include "game/home/LineSingle.h"
#include "game/home/NewDayPanel.h"
#include "game/home/NewsPanel.h"
#include "game/home/NpcLikeSingle.h"
#include "game/home/RoleInfoPanel.h"
#include "game/home/RoleBuildPanel.h"
#include "game/home/ScorePanel.h"
#include "game/home/ScoreSliderCtl.h"
#include "game/home/StartPanel.h"
#include "game/home/StockColorSingle.h"
#include "game/home/TalentSelectSingle.h"
#include "game/home/TempStatusSingle.h"

// The calls are templates on the class, so a new screen needs its header included above as well as
// an entry here. Chained calls put the views next to the panel they go with.
void HomeScreens::Register(ScreenList& screens) {
    screens.Panel<EventHappenPanel>().Single<EventHappenItemSingle>();
    screens.Panel<MaskPanel>();
    screens.Panel<NewDayPanel>();
    // Two panels share this chain, with the talent view placed after the second.
    screens.Panel<GameModelPanel>().Panel<RoleBuildPanel>().Single<TalentSelectSingle>();
    screens.Panel<StartPanel>();
    screens.Panel<GameOverPanel>();
    // BagItemSingle is entered here once; GuideTipsPanel merely looks for that component on the
    // objects it points at. The last two are entered as parts, not singles.
    screens.Panel<ScorePanel>()
        .Single<AdditionSingle>()
        .Single<HaxMainSingle>()
        .Single<MainPanelWorkingTipsSingle>()
        .Single<TempStatusSingle>()
        .Single<BagItemSingle>()
        .Part<ScoreSliderCtl>()
        .Part<MainPanelItemUseAtrCtl>();
    screens.Panel<NewsPanel>().Single<LineSingle>().Single<StockColorSingle>();
    screens.Panel<BatchItemPanel>().Single<ArrowSingle>().Single<ArrowNodeSingle>();
    screens.Panel<RoleInfoPanel>().Single<NpcLikeSingle>();
    screens.Panel<GuideTipsPanel>();
}
