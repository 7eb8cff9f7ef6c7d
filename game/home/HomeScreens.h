#pragma once
#include "game/framework/ScreenList.h"

// The screens of the home screen and the day cycle.
class HomeScreens {
public:
    HomeScreens() = delete;

    static void Register(ScreenList& screens);
};
