/*
 * Shows one work event with its two options and settles the player's choice. DataInit keeps the
 * row and looks up the character, then OnOpenIng fills the panel through Initial, so the arguments
 * and the bound fields must be in place before it opens. ShowOption and ChooseOption each build a
 * WorkingEventOption from the same row, which keeps the terms shown and the terms taken under one
 * set of rules. A successful choice runs on to the popup, the world-data event and the close.
 */
#include "game/market/WorkingEventPanel.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/WorkingEventSetting.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/market/FavourBar.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorkingEventOption.h"
#include "game/model/WorldProxy.h"

eng::Args WorkingEventPanel::MakeArgs(const WorkingEventSetting* row) { return {row}; }

void WorkingEventPanel::DataInit(const eng::Args& args) {
    // Kept as a pointer, so the row must outlive the panel.
    config = eng::Arg<const WorkingEventSetting*>(args, 0, "WorkingEventPanel");
    // The null test comes first because the row is dereferenced for its character. A missing row
    // and an unknown character both leave npcProxy null, which makes Initial stop before it fills
    // anything.
    npcProxy = config ? DataManager::WorldProxy->GetNpc(WorkingEventOption::Npc(*config)) : nullptr;
    if (!npcProxy) eng::Log::Error("工作事件：没有事件或人物");
}

void WorkingEventPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Initial();
    AddBtnListener(btn_gameDesInfo, [] { PanelManager::Instance().OpenGameDesInfoPanel(GameDesInfoType::工作事件); });
}

void WorkingEventPanel::Initial() {
    // Wired ahead of the null check below; ChooseOption tests config itself, so a click without a
    // row does nothing.
    AddBtnListener(btn_option1, [this] { ChooseOption(1); });
    AddBtnListener(btn_option2, [this] { ChooseOption(2); });
    if (!config || !npcProxy) return;
    FavourBar::Show(*likeContent, npcProxy->Like());
    if (const auto& name = npcProxy->img_name()) {
        npcName->SetSprite(*name);
        npcName->SetNativeSize();
    }
    if (const auto& controller = npcProxy->animatorController()) npcAnimator->SetController(controller);
    npcAnimator->SetFloat("status", -1);
    txt_dialogue->SetText(config->dialogue.value_or(""));
    // Runs after the dialogue is set, so the layout is measured with the new text.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(dialogueRect->Transform());
    txt_eventInfo->SetText(config->eventInfo.value_or(""));
    txt_option1->SetText(config->option1.value_or(""));
    txt_option2->SetText(config->option2.value_or(""));
    ShowOption(1, txt_need1, txt_reward1, obj_lock1, txt_lock1);
    ShowOption(2, txt_need2, txt_reward2, obj_lock2, txt_lock2);
}

// Dereferences config without a test and relies on Initial's guard.
void WorkingEventPanel::ShowOption(int32_t option, eng::Text* need, eng::Text* reward, eng::Node* lock, eng::Text* reasons) {
    const WorkingEventOption terms(*config, option);
    need->SetText(terms.CostText());
    reward->SetText(terms.RewardText());
    reasons->SetText(terms.LockReasons());
    lock->SetActive(terms.IsLocked());
}

void WorkingEventPanel::ChooseOption(int32_t option) {
    if (!config) return;
    // An empty optional means the option was refused: no popup, no event, and the panel stays
    // open. A string without content is still a success, since only the optional is tested.
    const std::optional<std::string> rewards = WorkingEventOption(*config, option).Take();
    if (!rewards) return;
    const auto& outcome = option == 1 ? config->endContent1 : config->endContent2;
    PanelManager::Instance().OpenEventHappenPanel(outcome.value_or(""), "getWorkingReward:" + *rewards, std::nullopt);
    EventCenter::Call(EventDef::WorldDataChange);
    Closed();
}

std::string WorkingEventPanel::GetCard(const std::string& cardType, int32_t cardCount) {
    return WorkingEventOption::GetCard(cardType, cardCount);
}

void WorkingEventPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_gameDesInfo = binder.Required<eng::Button>("btn_gameDesInfo");
    npcName = binder.Required<eng::Image>("npcName");
    npcAnimator = binder.Required<eng::Animator>("npcAnimator");
    likeContent = binder.Required<eng::Image>("likeContent");
    dialogueRect = binder.RequiredNode("dialogueRect");
    txt_dialogue = binder.Required<eng::Text>("txt_dialogue");
    txt_eventInfo = binder.Required<eng::Text>("txt_eventInfo");
    btn_option1 = binder.Required<eng::Button>("btn_option1");
    btn_option2 = binder.Required<eng::Button>("btn_option2");
    txt_option1 = binder.Required<eng::Text>("txt_option1");
    txt_option2 = binder.Required<eng::Text>("txt_option2");
    txt_need1 = binder.Required<eng::Text>("txt_need1");
    txt_need2 = binder.Required<eng::Text>("txt_need2");
    txt_reward1 = binder.Required<eng::Text>("txt_reward1");
    txt_reward2 = binder.Required<eng::Text>("txt_reward2");
    obj_lock1 = binder.RequiredNode("obj_lock1");
    obj_lock2 = binder.RequiredNode("obj_lock2");
    txt_lock1 = binder.Required<eng::Text>("txt_lock1");
    txt_lock2 = binder.Required<eng::Text>("txt_lock2");
}
