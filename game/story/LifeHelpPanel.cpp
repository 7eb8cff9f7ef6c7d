/*
 * Shows a fixed set of gift cards and hands out the same set when a rewarded video of this panel's
 * type is reported. SettingConstant::LifeHelpDic drives both the cards drawn and the items added,
 * so the two agree. The video's result comes back through the AdReward event, which the panel
 * listens to between OnOpenIng and OnCloseIng.
 */
#include "game/story/LifeHelpPanel.h"

#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// Registration and removal both build their handler here, so the two name the same panel and
// method.
EventCenter::Handler VideoHandler(LifeHelpPanel* panel) {
    return EventCenter::Handler::Bind(panel, &LifeHelpPanel::OnAdReward);
}

}  // namespace

void LifeHelpPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    ShowCards();
    AddBtnListener(btn_ad, [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::LifeHelp, std::nullopt, this); });
    AddBtnListener(btn_cancel, [this] { Closed(); });
    EventCenter::AddListener(EventDef::AdReward, VideoHandler(this));
}

void LifeHelpPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::RemoveListener(EventDef::AdReward, VideoHandler(this));
}

void LifeHelpPanel::ShowCards() {
    PanelManager& manager = PanelManager::Instance();
    // Cards of an earlier showing are closed first, or a second opening would add to them.
    manager.CloseAllSingleViewFromSelf(cardContent);
    for (const auto& [id, count] : SettingConstant::LifeHelpDic)
        manager.OpenSingleView<EventHappenItemSingle>(cardContent, true, EventHappenItemSingle::MakeArgs(id, count));
}

void LifeHelpPanel::OnAdReward(const eng::Args& args) {
    // AdReward is shared by the ad types, so rewards of other types are ignored.
    if (SDKManager::Reward(args).type != ADRewardType::LifeHelp) return;
    for (const auto& [id, count] : SettingConstant::LifeHelpDic) DataManager::RoleProxy->AddItem(id, count);
    // Cleared before SaveData, so that one save holds both the added cards and the spent pack.
    DataManager::GetRoleModel()->mutable_role()->set_jijiubao(false);
    DataManager::Instance().SaveData();
    EventCenter::Call(EventDef::RoleDataChange);
    EventCenter::Call(EventDef::RoleBagDataChange);
    Closed();
}

void LifeHelpPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_ad = binder.Required<eng::Button>("btn_ad");
    btn_cancel = binder.Required<eng::Button>("btn_cancel");
    cardContent = binder.RequiredNode("cardContent");
}
