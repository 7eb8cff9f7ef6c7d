#pragma once
#include "game/framework/ScreenList.h"

// Every subsystem's screen list. The program registers them once at start, before the first
// template is built; the headless test engine does the same, and the template-binding test
// walks them.
class GameScreens {
public:
    GameScreens() = delete;

    static void Register(ScreenList& screens);
};
