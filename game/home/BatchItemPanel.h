#pragma once
#include <cstdint>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/market/CardFace.h"

class ItemProxy;

// The batch choice of a bag card dropped on the batch target: the card's face and how many of
// the copies held to use, 1 at the least (a choice of 0 copies is never confirmed), changed by
// 1 and 5. Confirming uses them after the lethal-use warning. In tutorial mode the panel sorts
// above the tutorial's cover while open and runs the tutorial's callback when it closes.
class BatchItemPanel : public PanelBase {
    ENG_COMPONENT(BatchItemPanel)
public:
    static constexpr int TutorialSortingOrder = 5;

    const ItemProxy* item = nullptr;
    int32_t itemCount = 0;  // the copies held
    int32_t count = 1;      // the copies chosen
    bool isFroce = false;   // tutorial mode
    std::function<void()> clickCallBack;

    eng::Button *btn_add1 = nullptr, *btn_add5 = nullptr, *btn_reduce1 = nullptr, *btn_reduce5 = nullptr,
                *btn_confirm = nullptr;
    eng::Text* txt_count = nullptr;
    CardFace face;

    // [item, copies held, false]
    static eng::Args MakeArgs(const ItemProxy* item, int32_t itemCount);
    // [item, copies held, true, the tutorial's callback]
    static eng::Args MakeTutorialArgs(const ItemProxy* item, int32_t itemCount, std::function<void()> callback);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    // Uses `count` cards, after the warning when a need is at risk.
    void CheckIsUseItemWillDie(int32_t itemId, int32_t chosen);
    // Adds `delta` (negative: takes away) to the choice, kept between 1 and the copies held.
    void ChangeCount(int32_t delta);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void SortAboveTutorial(bool on);
};
