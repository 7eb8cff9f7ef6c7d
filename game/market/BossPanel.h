#pragma once
#include "game/model/YardTrade.h"
#include <array>
#include <cstdint>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelBase.h"

class NpcProxy;

// The warden's loan, opened from the characters' menu on the main layer with [NPCType] (the menu
// offers it only while no loan is open and has released the yard's lock when it hands over).
// The player picks 100 to 1000 money in steps of 100 with the amount keys, +, - and clear; the
// confirm opens the loan: the warden's state becomes 1 and his record holds the debt in SSR
// cards (one per 100 money) until the night he is due settles it. A loan of 0 only closes.
class BossPanel : public PanelBase {
    ENG_COMPONENT(BossPanel)
public:
    static constexpr int32_t Step = YardTrade::LoanStep;
    static constexpr int32_t MaxLoan = YardTrade::MaxLoan;
    static constexpr int32_t LoanOpen = YardTrade::LoanOpen;
    // btn_0 clears, btn_k picks k x Step.
    static constexpr size_t KeyCount = MaxLoan / Step + 1;

    eng::Text* txt_finalValue = nullptr;
    eng::Text* txt_npcName = nullptr;
    eng::Animator* animator = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_add = nullptr;
    eng::Button* btn_reduce = nullptr;
    eng::Button* btn_clear = nullptr;
    std::array<eng::Button*, KeyCount> amountKeys{};

    NPCType npc = NPCType::None;
    NpcProxy* bossProxy = nullptr;
    // The amount chosen: 0 to MaxLoan, a multiple of Step.
    int32_t finalValue = 0;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

    void Add();
    void Reduce();
    void ValueClear();
    // Above MaxLoan the amount is cut to it, with the notice.
    void CheckIsMaxCount();
    void OnvalueChanged();
    // The amount k x Step under the same cap; k = 0 clears it.
    void SetValue(int32_t k);
    void Check();

protected:
    void BindFields(TemplateBinder& binder) override;
};
