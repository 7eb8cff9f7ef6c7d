#include "game/story/StoryScreens.h"

#include "game/story/ComicPanel.h"

void StoryScreens::Register(ScreenList& screens) {
    screens.Panel<ComicPanel>();
}
