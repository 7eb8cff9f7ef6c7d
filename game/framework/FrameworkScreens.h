#pragma once
#include "game/framework/ScreenList.h"

// The framework's own screens: the generic dialogs, the help text, the tooltip and the notice.
class FrameworkScreens {
public:
    FrameworkScreens() = delete;

    static void Register(ScreenList& screens);
};
