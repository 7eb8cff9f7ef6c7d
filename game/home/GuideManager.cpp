/*
 * Connects three pieces of state: the steps screens have registered, the progress kept in
 * PlayerProxy, and the overlay now shown. Calls arrive through a GuideService adapter that holds
 * no state of its own. CheckGuide picks a step from the map by its status, ShowNewGuide opens the
 * overlay, and RemoveNewGuideListener records the result and closes it. An open overlay in
 * curGuidePanel blocks the next pick.
 */
#include "game/home/GuideManager.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/setting/GuideSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/GuideService.h"
#include "game/framework/PanelManager.h"
#include "game/home/GuideTipsPanel.h"
#include "game/model/PlayerProxy.h"

namespace {

// The screens' tutorial, answered by the manager (made on first use).
class ManagerService : public GuideService {
public:
    void AddGuideListener(int guideId, const GuideFocusInfo& info) override {
        GuideManager::Instance().AddGuideListener(guideId, info);
    }
    void RemoveNewGuideListener(int guideId, bool isFinished) override {
        GuideManager::Instance().RemoveNewGuideListener(guideId, isFinished);
    }
    bool IsForced(int guideId) const override { return GuideManager::Instance().IsForced(guideId); }
};

}  // namespace

void GuideManager::Install() { GuideService::Install(std::make_unique<ManagerService>()); }

// Every instance checks from its first frame; the dispatcher drops the check with it.
void GuideManager::Awake() {
    SingletonMono::Awake();
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &GuideManager::CheckGuide),
                                         GameUpdateMgr::UpdaterType::Coroutine);
}

// Any value besides kFinished and kOngoing means a step that may be registered but waits its turn.
int GuideManager::Status(int guideId) { return DataManager::PlayerProxy->GetGuideStatus(guideId); }

bool GuideManager::IsForced(int guideId) const {
    const GuideSetting* row = DataManager::ReturnSettingByid<GuideSetting>(guideId);
    return row && row->isForced.value_or("") == "1";
}

void GuideManager::AddGuideListener(int guideId, const GuideFocusInfo& transInfo) {
    // Finished steps never enter the map. For a repeated id emplace keeps the first focus and only
    // logs the second.
    if (Status(guideId) == kFinished) return;
    if (!guideParentTransDic.emplace(guideId, transInfo).second)
        eng::Log::Error("请检查逻辑，引导的监听不应该重复，注销部分是否有误？");
}

void GuideManager::RemoveNewGuideListener(int guideId, bool isFinished) {
    // A step already recorded as finished changes nothing more, so no second save or chain advance
    // happens.
    if (Status(guideId) == kFinished) return;
    guideParentTransDic.erase(guideId);
    if (isFinished) {
        DataManager::PlayerProxy->FinishNewGuideById(guideId);
        const GuideSetting* row = DataManager::ReturnSettingByid<GuideSetting>(guideId);
        const std::string next = row ? row->nextGuideId.value_or("") : "";
        if (!next.empty()) {
            eng::Log::Info("下个引导{}", next);
            DataManager::PlayerProxy->PutNewGuideOngoing(CommonUtil::ToInt32(next));
        }
        // Saved after both writes, so the finished step and its successor reach the save together.
        DataManager::Instance().SaveData();
    }
    CloseShown();
}

void GuideManager::ShowNewGuide(int guideId) {
    // Closing runs screen callbacks, so the step is looked up only afterwards.
    CloseShown();
    const auto found = guideParentTransDic.find(guideId);
    if (found == guideParentTransDic.end()) return;
    const GuideSetting* row = DataManager::ReturnSettingByid<GuideSetting>(guideId);
    if (!row) return;
    PanelManager& panels = PanelManager::Instance();
    GuideTipsPanel* overlay = panels.OpenPanel<GuideTipsPanel>(panels.GetParentOfPanel(PanelType::HitPanel), true,
                                                               GuideTipsPanel::MakeArgs(row, found->second));
    if (overlay) overlay->GetNode()->SetAsLastSibling();
    curGuidePanel = overlay;
}

void GuideManager::CloseShown() {
    GuideTipsPanel* shown = curGuidePanel.Get();
    // Cleared before Closed(), so code run by the close already finds no current overlay.
    curGuidePanel = nullptr;
    if (shown && shown->IsOpen()) shown->Closed();
}

// An overlay that closed by itself (its object went away) no longer holds the tutorial up.
void GuideManager::CheckGuide() {
    if (curGuidePanel && curGuidePanel->IsOpen()) return;
    // With steps 3 and 7 both ongoing, 3 is shown and 7 waits until that overlay is closed.
    for (const auto& [guideId, info] : guideParentTransDic) {
        if (Status(guideId) != kOngoing) continue;
        eng::Log::Info("开始指引{}", guideId);
        ShowNewGuide(guideId);
        return;
    }
}
