/*
 * Numbers the tutorial steps without gaps from 10001 to 10018, with each value written out beside
 * its name. Since the values are row ids, a new step needs an unused number, and renumbering an
 * old one would point it at another row.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Tutorial steps (ids of GuideSetting rows).
#define FY_GUIDE_ID_MEMBERS(X) \
    X(Guide_ScorePanel_UseItemCard, 10001) X(Guide_ScorePanel_ShowAttribute, 10002) \
    X(Guide_ScorePanel_ShowBaseLine, 10003) X(Guide_ScorePanel_ShowDesireLine, 10004) \
    X(Guide_ScorePanel_ShowStatusContent, 10005) X(Guide_ScorePanel_ToRoleInfoPanel, 10006) \
    X(Guide_RoleInfoPanel_LongPressJob, 10007) X(Guide_RoleInfoPanel_LongPressTalent, 10008) \
    X(Guide_ScorePanel_DrawCard, 10009) X(Guide_ScorePanel_ToMarket, 10010) \
    X(Guide_MarketPanel_ToYuzu, 10011) X(Guide_MarketPanel_Switch, 10012) \
    X(Guide_ScorePanel_Sleep, 10013) X(Guide_NewsPanel_Stock, 10014) \
    X(Guide_MarketPanel_News, 10015) X(Guide_OrderNpc, 10016) X(Guide_OrderItem, 10017) \
    X(Guide_CompleteOrder, 10018)
FY_ENUM(GuideId, FY_GUIDE_ID_MEMBERS);
#undef FY_GUIDE_ID_MEMBERS
