/*
 * Declares PoolType from one list of names with explicit numbers, so a member's value does not
 * depend on its place in the list. The numbers have a gap: 31 is followed by 33, so code that
 * steps through them can't take each number for a member. None is 0 and stands for a screen whose
 * kind has not been set.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The kind of every pooled screen and small view; each name is the screen class's name
// and its template's name in the bundles (panels 1 to 52, small views 53 to 83, and after
// them the screens of our own services: 84 the rewarded video's overlay).
#define FY_POOL_TYPE_MEMBERS(X) \
    X(None, 0) X(LoginPanel, 1) X(ConfirmPanel, 2) X(ADConfirmPanel, 3) X(LoadingPanel, 4) \
    X(RealNameAgreementPanel, 5) X(RealNamePanel, 6) X(TipHintPanel, 7) \
    X(PersonalInfoProtectionGuidePanel, 8) X(SceneLoadingPanel, 9) X(TipsPanel, 10) \
    X(DialoguePanel, 11) X(GuideTipsPanel, 12) X(MaskPanel, 13) X(StartPanel, 14) \
    X(ScorePanel, 15) X(RoleInfoPanel, 16) X(RoleBuildPanel, 17) X(PlotPanel, 18) \
    X(DrawCardPanel, 19) X(MarketPanel, 20) X(SwitchCardPanel, 21) X(NPCSelectPanel, 22) \
    X(GangsPanel, 23) X(BusinessPanel, 24) X(ThiefPanel, 25) X(GamblerPanel, 26) \
    X(BossPanel, 27) X(PrayPanel, 28) X(FatePanel, 29) X(NewsPanel, 30) X(GameOverPanel, 31) \
    X(EventHappenPanel, 33) X(AchievePanel, 34) X(AchieveCompletePanel, 35) X(ComicPanel, 36) \
    X(GambelLeavePanel, 37) X(MousePanel, 38) X(BatchItemPanel, 39) X(BookPanel, 40) \
    X(LinkPanel, 41) X(DayRemainPanel, 42) X(LifeHelpPanel, 43) X(HappyPlayPanel, 44) \
    X(OrderPanel, 45) X(NewDayPanel, 46) X(DesInfoPanel, 47) X(GameModelPanel, 48) \
    X(WorkingEventPanel, 49) X(SpecialEvtPanel, 50) X(HaxPanel, 51) X(CommonDialoguePanel, 52) \
    X(StormSingle, 53) X(NoticeSingleView, 54) X(DrawCardSingle, 55) X(SickSingle, 56) \
    X(ChooseCardSingle, 57) X(SwitchItemSingle, 58) X(BagItemSingle, 59) X(TempStatusSingle, 60) \
    X(ShelvesSingle, 61) X(CartSingle, 62) X(MarketDialougeSingle, 63) \
    X(EventHappenItemSingle, 64) X(FateJobSingle, 65) X(FateItemTreeSingle, 66) \
    X(TalentSelectSingle, 67) X(NpcLikeSingle, 68) X(LineSingle, 69) X(StockColorSingle, 70) \
    X(ThiefPanelSingle, 71) X(ArrowSingle, 72) X(ArrowNodeSingle, 73) X(AdditionSingle, 74) \
    X(AchieveSingle, 75) X(AchieveCompleteSingle, 76) X(BookCardSingle, 77) \
    X(OrderNpcSingle, 78) X(OrderItemSingle, 79) X(MouseSingleView, 80) \
    X(MainPanelWorkingTipsSingle, 81) X(HaxSingle, 82) X(HaxMainSingle, 83) \
    X(RewardVideoPanel, 84)
// The spelling of a member matters outside this list: a screen handed back to the pool with kind
// None is matched by its object's name, so a member renamed without its class and template loses
// that match. PathConstant sorts by the same names, sending one that holds "Single" to singleview.
FY_ENUM(PoolType, FY_POOL_TYPE_MEMBERS);
#undef FY_POOL_TYPE_MEMBERS
