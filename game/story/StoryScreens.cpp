#include "game/story/StoryScreens.h"

#include "game/story/BookPanel.h"
#include "game/story/ComicPanel.h"
#include "game/story/DialoguePanel.h"
#include "game/story/DrawCardPanel.h"
#include "game/story/HaxPanel.h"
#include "game/story/HaxSingle.h"
#include "game/story/MousePanel.h"
#include "game/story/MouseSingleView.h"
#include "game/story/PlotPanel.h"

void StoryScreens::Register(ScreenList& screens) {
    screens.Panel<ComicPanel>();
    screens.Panel<DrawCardPanel>();
    screens.Panel<BookPanel>();
    screens.Panel<PlotPanel>();
    screens.Panel<DialoguePanel>();
    screens.Panel<HaxPanel>().Single<HaxSingle>();
    screens.Panel<MousePanel>().Single<MouseSingleView>();
}
