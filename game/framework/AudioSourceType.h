/*
 * Declares the sound source ids, from None at 0 to BGM2 at 3, with their name table.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The sound sources.
#define FY_AUDIO_SOURCE_TYPE_MEMBERS(X) \
    X(None, 0) X(UITips, 1) X(BGM, 2) X(BGM2, 3)
FY_ENUM(AudioSourceType, FY_AUDIO_SOURCE_TYPE_MEMBERS);
#undef FY_AUDIO_SOURCE_TYPE_MEMBERS
