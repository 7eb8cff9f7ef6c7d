#include "game/story/StoryScreens.h"

void StoryScreens::Register(ScreenList& screens) {
    (void)screens;
}
