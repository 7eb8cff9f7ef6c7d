/*
 * Enters the market's views into the ScreenList passed by the caller, which is the only thing it
 * changes. Panel takes whole screens built on PanelBase, such as NPCSelectPanel; Single takes
 * smaller views such as OrderItemSingle, built on SingleViewBase; Part takes components that sit
 * inside a screen's template.
 */
#include "game/market/MarketScreens.h"

#include "game/market/BookCardSingle.h"
#include "game/market/BossPanel.h"
#include "game/market/BusinessPanel.h"
#include "game/market/CartSingle.h"
#include "game/market/ChooseCardSingle.h"
#include "game/market/DrawCardSingle.h"
#include "game/market/GambelLeavePanel.h"
#include "game/market/GamblerPanel.h"
#include "game/market/GangsPanel.h"
#include "game/market/MarketNpcCtl.h"
#include "game/market/MarketPanel.h"
#include "game/market/MarketTalkGroupCtl.h"
#include "game/market/NPCSelectPanel.h"
#include "game/market/ShelvesSingle.h"
#include "game/market/OrderItemSingle.h"
#include "game/market/OrderNpcSingle.h"
#include "game/market/OrderPanel.h"
#include "game/market/SwitchCardPanel.h"
#include "game/market/SwitchItemSingle.h"
#include "game/market/SpecialEvtPanel.h"
#include "game/market/ThiefPanel.h"
#include "game/market/ThiefPanelSingle.h"
#include "game/market/WorkingEventPanel.h"

// NPCSelectPanel::TradeScreen hands out screens as class-name strings, and the five classes it can
// name are all entered here as panels. A new trade screen therefore needs both a case there and a
// Panel entry here.
void MarketScreens::Register(ScreenList& screens) {
    screens.Single<DrawCardSingle>();
    screens.Single<BookCardSingle>();
    screens.Single<ChooseCardSingle>();
    screens.Single<SwitchItemSingle>();
    screens.Single<ThiefPanelSingle>();
    screens.Panel<MarketPanel>().Panel<GambelLeavePanel>().Panel<NPCSelectPanel>();
    screens.Panel<BossPanel>();
    screens.Panel<WorkingEventPanel>().Panel<SpecialEvtPanel>();
    screens.Panel<ThiefPanel>();
    screens.Single<ShelvesSingle>().Single<CartSingle>().Panel<BusinessPanel>().Panel<GamblerPanel>();
    screens.Panel<OrderPanel>().Single<OrderNpcSingle>().Single<OrderItemSingle>();
    screens.Single<ShelvesSingle>().Single<CartSingle>().Panel<BusinessPanel>();
    screens.Panel<GangsPanel>();
    screens.Panel<SwitchCardPanel>();
    // Parts are plain components, like MarketTalkGroupCtl with its "group" and "talkList" template
    // properties.
    screens.Part<MarketNpcCtl>().Part<MarketTalkGroupCtl>();
}
