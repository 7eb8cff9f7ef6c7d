#include "game/story/StoryScreens.h"

#include "game/story/BookPanel.h"
#include "game/story/ComicPanel.h"
#include "game/story/DialoguePanel.h"
#include "game/story/DrawCardPanel.h"
#include "game/story/FateItemTreeSingle.h"
#include "game/story/FateJobSingle.h"
#include "game/story/FatePanel.h"
#include "game/story/PlotPanel.h"

void StoryScreens::Register(ScreenList& screens) {
    screens.Panel<ComicPanel>();
    screens.Panel<DrawCardPanel>();
    screens.Panel<BookPanel>();
    screens.Panel<PlotPanel>();
    screens.Panel<DialoguePanel>();
    screens.Panel<FatePanel>().Single<FateJobSingle>().Single<FateItemTreeSingle>();
}
