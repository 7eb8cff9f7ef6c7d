/*
 * Shows one challenge offer and passes the player's choice on. The setting row arrives as the
 * opening argument and every text and picture is read from it, with the reward looked up by name
 * among the statuses. Accepting and asking for another challenge both go to SpecialEventManager
 * with the same row; refusing closes the screen.
 */
#include "game/market/SpecialEvtPanel.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/RoleStatusSetting.h"
#include "game/data/setting/SpecialEventSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/SpecialEventManager.h"

namespace {

constexpr const char* kDailyClass = "102";

}  // namespace

eng::Args SpecialEvtPanel::MakeArgs(const SpecialEventSetting* row) { return {row}; }

void SpecialEvtPanel::DataInit(const eng::Args& args) {
    config = eng::Arg<const SpecialEventSetting*>(args, 0, "SpecialEvtPanel");
    // A missing row is only logged here. Intial, Accept and EvtRandom each test config themselves,
    // so the screen opens with its template texts and only refusing has an effect.
    if (!config) eng::Log::Error("挑战：没有挑战");
}

void SpecialEvtPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_accept, [this] { Accept(); });
    AddBtnListener(btn_random, [this] { EvtRandom(); });
    AddBtnListener(btn_refuse, [this] { Closed(); });
    Intial();
}

void SpecialEvtPanel::Intial() {
    if (!config) return;
    // A row without a class does not equal the daily class and so gets the title of a certain
    // reward.
    txt_rewardTitle->SetText(config->classi == kDailyClass ? "可能获得的奖励" : "将会获得的奖励");
    txt_eventContent->SetText(config->eventContent.value_or(""));
    txt_conditionContent->SetText(config->conditionContent.value_or(""));
    const RoleStatusSetting* status = DataManager::Instance().ReturnStatusByStatusName(config->reward.value_or(""));
    // An unknown status name is logged with the row's id and both status texts are emptied, so no
    // other status appears as the reward.
    if (!status) eng::Log::Error("挑战{}的奖励没有状态：{}", config->id.value_or(""), config->reward.value_or(""));
    txt_statusName->SetText(status ? status->statusName.value_or("") : "");
    txt_statusDes->SetText(status ? status->description.value_or("") : "");
    // The class is stored as text and its number is the enum value: \"102\" becomes 102. If no
    // picture belongs to it, the image keeps the one it has.
    const SpecialEvtType type = static_cast<SpecialEvtType>(CommonUtil::ToInt32(config->classi.value_or("")));
    if (const auto picture = DataManager::DymanicProxy->GetSpecialEvtModel(type)) img_evtModel->SetSprite(*picture);
    // The block is laid out after its texts are set, since their lengths decide its size.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(statusContent->Transform());
}

void SpecialEvtPanel::Accept() {
    if (config) SpecialEventManager::Instance().AddSpecialEvt(*config);
}

void SpecialEvtPanel::EvtRandom() {
    if (config) SpecialEventManager::Instance().RandomSpecialEvtByType(*config);
}

void SpecialEvtPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_rewardTitle = binder.Required<eng::Text>("txt_rewardTitle");
    txt_eventContent = binder.Required<eng::Text>("txt_eventContent");
    txt_conditionContent = binder.Required<eng::Text>("txt_conditionContent");
    txt_statusName = binder.Required<eng::Text>("txt_statusName");
    txt_statusDes = binder.Required<eng::Text>("txt_statusDes");
    img_evtModel = binder.Required<eng::Image>("img_evtModel");
    statusContent = binder.RequiredNode("statusContent");
    btn_accept = binder.Required<eng::Button>("btn_accept");
    btn_random = binder.Required<eng::Button>("btn_random");
    btn_refuse = binder.Required<eng::Button>("btn_refuse");
}
