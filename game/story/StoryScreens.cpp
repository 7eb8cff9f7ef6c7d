/*
 * Adds the story and progress screens to the list its caller passes in. Register keeps nothing
 * itself: it makes one Panel or Single call per screen class, so a new screen needs both its
 * include and its call here.
 */
#include "game/story/StoryScreens.h"

#include "game/story/AchieveCompletePanel.h"
#include "game/story/AchieveCompleteSingle.h"
#include "game/story/AchievePanel.h"
#include "game/story/AchieveSingle.h"
#include "game/story/BookPanel.h"
#include "game/story/ComicPanel.h"
#include "game/story/DialoguePanel.h"
#include "game/story/DrawCardPanel.h"
#include "game/story/HappyPlayPanel.h"
#include "game/story/LifeHelpPanel.h"
#include "game/story/LinkPanel.h"
#include "game/story/HaxPanel.h"
#include "game/story/HaxSingle.h"
#include "game/story/MousePanel.h"
#include "game/story/MouseSingleView.h"
#include "game/story/FateItemTreeSingle.h"
#include "game/story/FateJobSingle.h"
#include "game/story/FatePanel.h"
#include "game/story/PlotPanel.h"
#include "game/story/PrayPanel.h"

void StoryScreens::Register(ScreenList& screens) {
    screens.Panel<ComicPanel>();
    screens.Panel<DrawCardPanel>();
    screens.Panel<BookPanel>();
    screens.Panel<PlotPanel>();
    screens.Panel<DialoguePanel>();
    screens.Panel<HappyPlayPanel>();
    screens.Panel<LifeHelpPanel>();
    screens.Panel<LinkPanel>();
    screens.Panel<PrayPanel>();
    // The calls chain because each one hands back something the next registration can be made on;
    // here two panels and their two Single classes form one statement.
    screens.Panel<AchievePanel>().Single<AchieveSingle>().Panel<AchieveCompletePanel>().Single<AchieveCompleteSingle>();
    screens.Panel<HaxPanel>().Single<HaxSingle>();
    screens.Panel<MousePanel>().Single<MouseSingleView>();
    screens.Panel<FatePanel>().Single<FateJobSingle>().Single<FateItemTreeSingle>();
}
