#pragma once
#include "game/framework/ScreenList.h"

// The screens of the market, the trades and the card views.
class MarketScreens {
public:
    MarketScreens() = delete;

    static void Register(ScreenList& screens);
};
