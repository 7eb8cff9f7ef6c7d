/*
 * Adds the loading and login panels to the given screen list.
 */
#include "game/data/DataScreens.h"

#include "game/data/LoginPanel.h"
#include "game/data/SceneLoadingPanel.h"

void DataScreens::Register(ScreenList& screens) { screens.Panel<SceneLoadingPanel>().Panel<LoginPanel>(); }
