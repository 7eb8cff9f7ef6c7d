/*
 * Stacks the toasts of completed achievements: the event handler lifts the open ones and opens a
 * new one beneath them, which stays listed until its own closing calls Remove. The order of the
 * list decides the heights.
 */
#include "game/story/AchieveCompletePanel.h"

#include <algorithm>

#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/story/AchieveCompleteSingle.h"

void AchieveCompletePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    EventCenter::AddListener(EventDef::AchievementComplete, EventCenter::Handler::Bind(this, &AchieveCompletePanel::AchievementComplete));
}

void AchieveCompletePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::RemoveAllListener(EventDef::AchievementComplete);
}

void AchieveCompletePanel::AchievementComplete(const eng::Args& args) {
    const int32_t settingId = eng::Arg<int32_t>(args, 0, "AchieveCompletePanel");
    float height = BaseHeight;
    // Goes from newest to oldest: the latest open toast moves to 350, the one before it to 500.
    // The new toast is listed only afterwards, so it keeps its 200.
    for (auto newer = _singleList.rbegin(); newer != _singleList.rend(); ++newer) (*newer)->MoveUp(height += Spacing);
    if (auto* toast = PanelManager::Instance().OpenSingleView<AchieveCompleteSingle>(
            GetNode(), true, AchieveCompleteSingle::MakeArgs(settingId, this)))
        _singleList.push_back(toast);
}

// The other toasts keep their heights; a gap lasts until the next achievement restacks them.
void AchieveCompletePanel::Remove(AchieveCompleteSingle* single) {
    _singleList.erase(std::remove(_singleList.begin(), _singleList.end(), single), _singleList.end());
}
