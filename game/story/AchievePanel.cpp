/*
 * Shows the saved achievements as rows and keeps the fate count and milestone bar in step with the
 * player data. A row does not pay itself: it raises an event or asks for a video, and the handlers
 * here collect the tier, pay the fate and rebuild the list. The milestone button is separate and
 * goes through AchieveCollection directly. Rows and panel work on the same saved records, so a
 * change made by one is seen by the other.
 */
#include "game/story/AchievePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/home/StartPanel.h"
#include "game/model/AchieveCollection.h"
#include "game/model/PlayerProxy.h"
#include "game/story/AchieveSingle.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kAllCollected = "已集齐";

using Handler = EventCenter::Handler;

}  // namespace

eng::Args AchievePanel::MakeArgs(ProtoBuf::PlayerModel* model) { return {model}; }

// The model may be null; the list and the bar then stay unfilled, as their methods return early.
void AchievePanel::DataInit(const eng::Args& args) { player = eng::Arg<ProtoBuf::PlayerModel*>(args, 0, "AchievePanel"); }

void AchievePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_gm, [this] { DeveloperAchieve(); });
    AddBtnListener(btn_AchieveProgress, [this] { OpenAchieveProgress(); });
    // Starts over on each opening, so the developer button counts from the first achievement
    // again.
    achieveId = FirstDeveloperAchievement;
    progressIndex = 0;
    EventCenter::AddListener(EventDef::PlayerDataChange, Handler::Bind(this, &AchievePanel::FateCountRefreash));
    EventCenter::AddListener(EventDef::AdReward, Handler::Bind(this, &AchievePanel::ADCollecet));
    EventCenter::AddListener(EventDef::AchievementCollect, Handler::Bind(this, &AchievePanel::Collecet));
    // Only the height is reset, so that the list does not open where it was last scrolled to; x
    // keeps its layout value.
    content->Transform().SetAnchoredPosition({content->Transform().AnchoredPosition().x, 0});
    OpenAchieveList();
    FateCountRefreash();
}

void AchievePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    CloseRows();
    // Each removal binds the same object and method as its registration in OnOpenIng; a listener
    // added there needs its counterpart here, or events would still reach the closed panel.
    EventCenter::RemoveListener(EventDef::PlayerDataChange, Handler::Bind(this, &AchievePanel::FateCountRefreash));
    EventCenter::RemoveListener(EventDef::AdReward, Handler::Bind(this, &AchievePanel::ADCollecet));
    EventCenter::RemoveListener(EventDef::AchievementCollect, Handler::Bind(this, &AchievePanel::Collecet));
    PanelManager& panels = PanelManager::Instance();
    ProtoBuf::RoleModel* roleModel = DataManager::GetRoleModel();
    // Without a role model the start menu is opened with a null role.
    panels.OpenPanel<StartPanel>(panels.GetParentOfPanel(PanelType::MainPanel), true,
                                 StartPanel::MakeArgs(roleModel ? roleModel->mutable_role() : nullptr));
}

void AchievePanel::CloseRows() {
    for (AchieveSingle* row : content->GetComponentsInChildren<AchieveSingle>())
        if (row->IsOpen()) row->Closed();
}

// Rebuilds the whole list instead of updating rows, because a collected tier can change a row's
// status and with it its place. The old rows are closed first, even when there is no player, so
// none are shown twice or left over.
void AchievePanel::OpenAchieveList() {
    CloseRows();
    if (!player) return;
    // Sorting pointers leaves the saved order untouched and lets each row edit its saved record.
    // The pointers hold only as long as the records stay in place in the saved list.
    std::vector<ProtoBuf::AchieveData*> rows;
    for (ProtoBuf::AchieveData& data : *player->mutable_achievelist()) rows.push_back(&data);
    // Stability keeps the saved order among equals: statuses 0, -1, 1, -1 become -1, -1, 0, 1,
    // with the two waiting rows in their former order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProtoBuf::AchieveData* a, const ProtoBuf::AchieveData* b) { return a->status() < b->status(); });
    PanelManager& panels = PanelManager::Instance();
    for (ProtoBuf::AchieveData* data : rows) panels.OpenSingleView<AchieveSingle>(content, true, AchieveSingle::MakeArgs(data, this));
}

void AchievePanel::Collecet(const eng::Args& args) {
    const auto type = static_cast<AchieveType>(eng::Arg<int32_t>(args, 0, "AchievePanel.Collecet"));
    const std::optional<int32_t> reward = AchieveCollection::CollectTier(type);
    // No reward means nothing was collected, so neither popup nor rebuild follows.
    if (!reward) return;
    // The fate is paid by the popup's event text, not here: a reward of 50 is passed as
    // "getFate:50".
    PanelManager::Instance().OpenEventHappenPanel("获得奖励", "getFate:" + std::to_string(*reward), std::nullopt);
    OpenAchieveList();
}

void AchievePanel::ADCollecet(const eng::Args& args) {
    const SDKManager::AdReward video = SDKManager::Reward(args);
    // The event also reports videos watched for other rewards, which must not collect a tier.
    if (video.type != ADRewardType::AchievementReward) return;
    // The text is the setting id that the row's ADCollect handed over with the video request.
    const auto type = static_cast<AchieveType>(CommonUtil::ToInt32(video.extraContent.value_or("")));
    const std::optional<int32_t> reward = AchieveCollection::CollectTier(type);
    if (!reward) return;
    // Paid directly without the popup: a tier worth 50 gives 150.
    DataManager::PlayerProxy->ChangeFate(static_cast<float>(VideoRewardFactor * *reward));
    OpenAchieveList();
}

// Runs on opening and on every change of the player data. Besides drawing, it stores the freshly
// counted total of collected tiers in the player model.
void AchievePanel::FateCountRefreash(const eng::Args&) {
    if (!player) return;
    txt_fateCount->SetText(std::to_string(CommonUtil::ToInt32(player->fatecount())));
    const int32_t total = AchieveCollection::CollectedTotal(*player);
    player->set_curachievementcompletecount(total);
    eng::Log::Info("完成的总成就数：{}", total);
    const AchieveCollection::Milestone milestone = AchieveCollection::MilestoneAt(player->curachievecompletestatust());
    if (milestone.isEnd) {
        ShowMilestoneEnd();
    } else {
        // Enabled provisionally; the check at the end disables it again while tiers are still
        // lacking.
        btn_AchieveProgress->SetInteractable(true);
        txt_AchieveProgress->SetText("x" + std::to_string(milestone.fate));
    }
    progressIndex = milestone.needed;
    txt_achieveCount->SetText(std::to_string(total) + "/" + std::to_string(progressIndex));
    // With 12 of 20 tiers the ratio is 0.6 and the button stays off; 25 of 20 gives 1.25, drawn as
    // a full bar. A needed count of 0 counts as full and avoids dividing by zero.
    const float filled = progressIndex > 0 ? static_cast<float>(total) / static_cast<float>(progressIndex) : 1.f;
    achievementFill->SetFillAmount(std::min(filled, 1.f));
    if (filled < 1.f) btn_AchieveProgress->SetInteractable(false);
}

void AchievePanel::ShowMilestoneEnd() {
    btn_AchieveProgress->SetInteractable(false);
    txt_AchieveProgress->SetText(kAllCollected);
}

void AchievePanel::OpenAchieveProgress() {
    if (!player) return;
    // Past the last milestone there is nothing to collect, so the press only restores the end
    // display.
    if (AchieveCollection::MilestoneAt(player->curachievecompletestatust()).isEnd) return ShowMilestoneEnd();
    AchieveCollection::CollectMilestone();
}

void AchievePanel::DeveloperAchieve() {
    const auto type = static_cast<AchieveType>(achieveId);
    PlayerProxy& proxy = *DataManager::PlayerProxy;
    proxy.GetAchievement(type, true);
    // The record is looked up after the achievement was counted and may be absent; clearing its
    // flag lets the same achievement count again in this run.
    if (ProtoBuf::AchieveData* data = proxy.ReturnAchievementInfo(type)) data->set_thisgamecomplete(false);
    ++achieveId;
}

void AchievePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    content = binder.RequiredNode("content");
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
    txt_achieveCount = binder.Required<eng::Text>("txt_achieveCount");
    achievementFill = binder.Required<eng::Image>("achievementFill");
    btn_gm = binder.Required<eng::Button>("btn_gm");
    btn_AchieveProgress = binder.Required<eng::Button>("btn_AchieveProgress");
    txt_AchieveProgress = binder.Required<eng::Text>("txt_AchieveProgress");
}
