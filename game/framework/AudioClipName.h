/*
 * Defines the clip names from one list of pairs numbered 0 to 28. Apart from None, each has a row
 * in the clip table of AudioManager.cpp, which a new name needs for preloading.
 */
#pragma once
#include "game/framework/EnumTable.h"

// The sound clips, looked up by name.
#define FY_AUDIO_CLIP_NAME_MEMBERS(X) \
    X(None, 0) X(Home, 1) X(Market, 2) X(Sleep, 3) X(Snow, 4) X(Strom, 5) X(Click, 6) \
    X(CardSlep, 7) X(StartDraw, 8) X(ChooseCard, 9) X(Inflect, 10) X(BeHit, 11) X(Achieve, 12) \
    X(Fail, 13) X(Confinement, 14) X(GoOut, 15) X(Zhi, 16) X(UseCard, 17) X(GetItem, 18) \
    X(Eat, 19) X(Drink, 20) X(UsePill, 21) X(AddSan, 22) X(AddTemp, 23) X(NewsPaper, 24) \
    X(Freeze, 25) X(GetMoney, 26) X(BaoDong, 27) X(PanelShowUp, 28)
FY_ENUM(AudioClipName, FY_AUDIO_CLIP_NAME_MEMBERS);
#undef FY_AUDIO_CLIP_NAME_MEMBERS
