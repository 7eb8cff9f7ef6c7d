/*
 * Lets the player build an amount in finalValue and turns it into a loan on confirm. The plus,
 * minus, clear and number keys all change that one field and end in OnvalueChanged, so the text
 * follows it. Without a warden the panel still opens with an empty name, but Check then closes it
 * without lending.
 */
#include "game/market/BossPanel.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorldProxy.h"
#include "game/model/YardTrade.h"
#include "proto/SaveData.pb.h"

eng::Args BossPanel::MakeArgs(NPCType type) { return {type}; }

void BossPanel::DataInit(const eng::Args& args) {
    npc = eng::Arg<NPCType>(args, 0, "BossPanel");
    bossProxy = DataManager::WorldProxy->GetNpc(npc);
    if (!bossProxy) eng::Log::Error("典狱长借款：没有人物 {}", CommonUtil::ToInt32(npc));
}

void BossPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_check, [this] { Check(); });
    AddBtnListener(btn_add, [this] { Add(); });
    AddBtnListener(btn_reduce, [this] { Reduce(); });
    AddBtnListener(btn_clear, [this] { ValueClear(); });
    // Each handler copies k, because the loop variable is gone by the time a key is tapped.
    for (size_t k = 0; k < amountKeys.size(); ++k)
        AddBtnListener(amountKeys[k], [this, k] { SetValue(static_cast<int32_t>(k)); });
    txt_npcName->SetText(bossProxy ? bossProxy->Name() : "");
    if (bossProxy)
        if (const auto& controller = bossProxy->animatorController()) animator->SetController(controller);
    ValueClear();
    animator->SetFloat("status", -1);
}

void BossPanel::Add() {
    // From 1000 a further step gives 1100, which the check cuts back to 1000 before the text is
    // written.
    finalValue += Step;
    CheckIsMaxCount();
    OnvalueChanged();
}

void BossPanel::Reduce() {
    finalValue -= Step;
    // At 0 a step down gives -100, which is set back to 0, so the amount never stays negative.
    if (finalValue < 0) ValueClear();
    OnvalueChanged();
}

void BossPanel::ValueClear() {
    finalValue = 0;
    OnvalueChanged();
}

void BossPanel::CheckIsMaxCount() {
    if (finalValue <= MaxLoan) return;
    finalValue = MaxLoan;
    PanelManager::Instance().OpenFloatWindow("最大只能借1000");
}

void BossPanel::OnvalueChanged() { txt_finalValue->SetText(std::to_string(finalValue)); }

// Replaces the amount instead of adding to it: key 3 gives 300 whatever stood there before. The
// highest key, 10, gives exactly MaxLoan, which passes the check without the notice.
void BossPanel::SetValue(int32_t k) {
    if (k == 0) {
        ValueClear();
        return;
    }
    finalValue = Step * k;
    CheckIsMaxCount();
    OnvalueChanged();
}

void BossPanel::Check() {
    // Guards the dereference of bossProxy below as well as the empty loan.
    if (finalValue == 0 || !bossProxy) {
        Closed();
        return;
    }
    // The message shows the amount Loan returns, not the one that was picked.
    const int32_t lent = YardTrade::Loan(*bossProxy, finalValue);
    PanelManager::Instance().OpenEventHappenPanel("你向典狱长达成了交易，下周日得还上相应的代价...",
                                                  "getMoney:" + std::to_string(lent), std::nullopt);
    Closed();
}

void BossPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_finalValue = binder.Required<eng::Text>("txt_finalValue");
    txt_npcName = binder.Required<eng::Text>("txt_npcName");
    animator = binder.Required<eng::Animator>("animator");
    btn_check = binder.Required<eng::Button>("btn_check");
    btn_add = binder.Required<eng::Button>("btn_add");
    btn_reduce = binder.Required<eng::Button>("btn_reduce");
    btn_clear = binder.Required<eng::Button>("btn_clear");
    for (size_t k = 0; k < amountKeys.size(); ++k)
        amountKeys[k] = binder.Required<eng::Button>("btn_" + std::to_string(k));
}
