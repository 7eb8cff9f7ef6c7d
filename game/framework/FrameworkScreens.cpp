/*
 * Enters the framework's screens into the given list in one chain, each under its kind: five as
 * panels, the notice as a single and the long-press button as a part.
 */
#include "game/framework/FrameworkScreens.h"

#include "game/framework/ADConfirmPanel.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/LongPressBtn.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/RewardVideoPanel.h"
#include "game/framework/TipsPanel.h"

void FrameworkScreens::Register(ScreenList& screens) {
    screens.Panel<ConfirmPanel>()
        .Panel<ADConfirmPanel>()
        .Panel<DesInfoPanel>()
        .Panel<TipsPanel>()
        .Panel<RewardVideoPanel>()
        .Single<NoticeSingleView>()
        .Part<LongPressBtn>();
}
