/*
 * Declares the help text ids, 1001 to 1008, with their name table; DesInfoPanel passes the number
 * on as the row id.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Help texts (ids of GameStyleDesInfoSetting rows).
#define FY_GAME_DES_INFO_TYPE_MEMBERS(X) \
    X(委托版, 1001) X(卡牌升级, 1002) X(职业升级, 1003) X(自由交易市场, 1004) X(黑帮老大页面, 1005) X(赌鬼页面, 1006) \
    X(小偷页面, 1007) X(工作事件, 1008)
FY_ENUM(GameDesInfoType, FY_GAME_DES_INFO_TYPE_MEMBERS);
#undef FY_GAME_DES_INFO_TYPE_MEMBERS
