#pragma once
#include "game/framework/ScreenList.h"

// The screens of the story and the player's progress.
class StoryScreens {
public:
    StoryScreens() = delete;

    static void Register(ScreenList& screens);
};
