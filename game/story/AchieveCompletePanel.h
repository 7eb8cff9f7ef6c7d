#pragma once
#include <vector>

#include "game/framework/PanelBase.h"

class AchieveCompleteSingle;

// The overlay of achievement toasts, opened once on the top layer when the main scene starts and
// kept for the whole session: every reached tier (EventDef.AchievementComplete [settingId])
// slides in a toast from the right; the open ones move up to make room, the newest lowest.
class AchieveCompletePanel : public PanelBase {
    ENG_COMPONENT(AchieveCompletePanel)
public:
    // The height of the newest toast; each older one stands Spacing higher.
    static constexpr float BaseHeight = 200.f;
    static constexpr float Spacing = 150.f;

    // The open toasts, oldest first.
    std::vector<AchieveCompleteSingle*> _singleList;

    void OnOpenIng() override;
    void OnCloseIng() override;

    // [settingId]
    void AchievementComplete(const eng::Args& args);
    // A toast that closed leaves the list.
    void Remove(AchieveCompleteSingle* single);
};
