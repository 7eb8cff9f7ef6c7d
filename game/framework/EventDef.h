/*
 * Declares the event ids, numbered 0 to 39 without a gap, and their name table from one member
 * list. EventCenter uses an id as the key of its handler lists, so two members with the same
 * number would share their listeners.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The event ids of the event hub.
#define FY_EVENT_DEF_MEMBERS(X) \
    X(AdReward, 0) X(OnPanelClosed, 1) X(OnSingleClosed, 2) X(OpenLoadingPanel, 3) \
    X(CloseLoadingPanel, 4) X(SceneLoadingProcess, 5) X(CloseSceneLoadingPanel, 6) \
    X(CloseRealNamePanel, 7) X(MaskPanelUseToSleep, 8) X(MaskPanelUseToConfinement, 9) \
    X(MaskPanelUseToHome, 10) X(MaskPanelUseToMarket, 11) X(Confinement, 12) \
    X(SwitchChangeToBag, 13) X(SwitchBagToChange, 14) X(PrayPanelCallBack, 15) \
    X(RoleDataChange, 16) X(WorldDataChange, 17) X(RoleBagDataChange, 18) \
    X(PlayerDataChange, 19) X(ShelveChange, 20) X(CartChange, 21) X(ShelveUpdate, 22) \
    X(CartUpdate, 23) X(FatePanelJobOpen, 24) X(FatePanelChooseItem, 25) \
    X(ThiefPanelOnOpenCard, 26) X(UseItem, 27) X(ItemEffect, 28) X(DragItem, 29) \
    X(AchievementComplete, 30) X(ItemUseIconAtrCtl, 31) X(AchievementCollect, 32) \
    X(OrderSelect, 33) X(MarketPanelSelected, 34) X(GetHappyCard, 35) X(HappyCardInitial, 36) \
    X(GetMouseReward, 37) X(ChooseHax, 38) X(ShareGameUpdate, 39)
// The table takes each name from the member's spelling: EnumName gives "UseItem" for 27, and "40"
// for a value of 40, which is no member.
FY_ENUM(EventDef, FY_EVENT_DEF_MEMBERS);
#undef FY_EVENT_DEF_MEMBERS
