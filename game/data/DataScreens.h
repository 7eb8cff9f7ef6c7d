#pragma once
#include "game/framework/ScreenList.h"

// The screens of the data subsystem: the boot loading screen.
class DataScreens {
public:
    DataScreens() = delete;

    static void Register(ScreenList& screens);
};
