/*
 * Draws one saved achievement and passes its button presses on. Opening sets the buttons by
 * status, brings a finished record back to its last tier, then draws that tier's target and
 * reward. Collecting is left to the panel: the plain button reaches it through an event, the video
 * button through the video's reward, both identified by the setting id. The row writes to the
 * saved record it was given, not to a copy.
 */
#include "game/story/AchieveSingle.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/ABManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PathConstant.h"
#include "game/model/AchieveCollection.h"
#include "game/model/PlayerProxy.h"
#include "game/story/AchievePanel.h"
#include "proto/SaveData.pb.h"

namespace {

void ClickSound() { AudioManager::Instance().PlayOnshootAudio(AudioClipName::Click, 1); }

}  // namespace

eng::Args AchieveSingle::MakeArgs(ProtoBuf::AchieveData* achieve, AchievePanel* panel) { return {achieve, panel}; }

void AchieveSingle::DataInit(const eng::Args& args) {
    achiecve = eng::Arg<ProtoBuf::AchieveData*>(args, 0, "AchieveSingle");
    parent = eng::Arg<AchievePanel*>(args, 1, "AchieveSingle");
    config = achiecve ? DataManager::ReturnSettingByid<AchieveSetting>(achiecve->settingid()) : nullptr;
    // Only a record without a setting is logged; a null record leaves the row empty silently.
    if (achiecve && !config) eng::Log::Error("成就{}不在成就表内", achiecve->settingid());
}

void AchieveSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // Returning before the listeners are added also keeps Collect and ADCollect from running on a
    // null record.
    if (!achiecve || !config) return;
    AddBtnListener(btn_collect, [this] { Collect(); });
    AddBtnListener(btn_adCollect, [this] { ADCollect(); });
    txt_title->SetText(config->title.value_or(""));
    txt_des->SetText(config->des.value_or(""));
    ShowStatus();
    // Must come before ShowTier, which reads the progress and count corrected here.
    HoldProgressInTiers();
    ShowTier();
}

void AchieveSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    // Hidden on closing because an opening that returns early never reaches ShowStatus and would
    // leave them as they were.
    img_gantanhao->GetNode()->SetActive(false);
    btn_adCollect->GetNode()->SetActive(false);
}

// Status -1 gives a clickable button with frame 0, 1 gives frame 2, and any other value counts as
// unfinished with frame 1. The attention mark and the video button show only while a reward waits.
void AchieveSingle::ShowStatus() {
    const int32_t status = achiecve->status();
    const bool waiting = status == RewardWaiting;
    btn_collect->SetInteractable(waiting);
    txt_status->SetText(waiting ? "领取" : status == AllTiersDone ? "已领取" : "未完成");
    const size_t frame = waiting ? 0 : status == AllTiersDone ? 2 : 1;
    // If the sprite cannot be loaded, the button keeps its present picture.
    if (auto picture = ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::CommonUIPicPath, StatusSprites[frame]))
        img_btnIcon->SetSprite(*picture);
    img_gantanhao->GetNode()->SetActive(waiting);
    btn_adCollect->GetNode()->SetActive(waiting);
}

// Progress is a zero-based tier index, so a value equal to the number of tiers means all are done.
// With targets 10, 50, 100 and progress 3, the record is set to progress 2 and count 100, which
// ShowTier draws as "100/100". A setting without targets is left alone, as there is no last tier
// to hold.
void AchieveSingle::HoldProgressInTiers() {
    const std::vector<int32_t> targets = PlayerProxy::AchievementTargets(*config);
    const auto tiers = static_cast<int32_t>(targets.size());
    if (tiers == 0 || achiecve->progress() < tiers) return;
    achiecve->set_progress(tiers - 1);
    achiecve->set_count(targets.back());
}

void AchieveSingle::ShowTier() {
    const std::vector<int32_t> targets = PlayerProxy::AchievementTargets(*config);
    // A negative progress is shown as the first tier; an index past the last target gives target
    // 0.
    const int32_t tier = std::max(achiecve->progress(), 0);
    totalCount = static_cast<size_t>(tier) < targets.size() ? targets[static_cast<size_t>(tier)] : 0;
    totalReward = AchieveCollection::CurrentTierReward(*achiecve);
    txt_price->SetText("x" + std::to_string(totalReward));
    // A count of 30 towards 50 fills 0.6; 60 fills the bar to 1 while the text still reads
    // "60/50". A target of 0 leaves the bar empty instead of dividing by zero.
    fill->SetFillAmount(totalCount > 0 ? std::min(1.f, static_cast<float>(achiecve->count()) / static_cast<float>(totalCount)) : 0.f);
    txt_achieveCount->SetText(std::to_string(achiecve->count()) + "/" + std::to_string(totalCount));
}

void AchieveSingle::Collect() {
    ClickSound();
    // The row does not change its own look here; the panel replaces all rows once the tier is
    // collected.
    EventCenter::Call(EventDef::AchievementCollect, eng::Args{achiecve->settingid()});
}

void AchieveSingle::ADCollect() {
    ClickSound();
    // The id travels as text and comes back with the reward, where the panel turns it into a
    // number again.
    SDKManager::Instance().WatchRewardAD(ADRewardType::AchievementReward, std::to_string(achiecve->settingid()), parent);
}

void AchieveSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_des = binder.Required<eng::Text>("txt_des");
    btn_collect = binder.Required<eng::Button>("btn_collect");
    btn_adCollect = binder.Required<eng::Button>("btn_adCollect");
    btnContent = binder.RequiredNode("btnContent");
    icon = binder.Required<eng::Image>("icon");
    fill = binder.Required<eng::Image>("fill");
    txt_achieveCount = binder.Required<eng::Text>("txt_achieveCount");
    txt_price = binder.Required<eng::Text>("txt_price");
    txt_status = binder.Required<eng::Text>("txt_status");
    img_btnIcon = binder.Required<eng::Image>("img_btnIcon");
    img_gantanhao = binder.Required<eng::Image>("img_gantanhao");
    rectContent = binder.RequiredNode("rectContent");
}
