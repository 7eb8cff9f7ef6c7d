/*
 * Declares SceneType with two members; 0 is MainScene, not a none value.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Scene kinds.
#define FY_SCENE_TYPE_MEMBERS(X) \
    X(MainScene, 0) X(GameScene, 1)
FY_ENUM(SceneType, FY_SCENE_TYPE_MEMBERS);
#undef FY_SCENE_TYPE_MEMBERS
