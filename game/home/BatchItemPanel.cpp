/*
 * Lets the player pick how many copies of an item to use. DataInit reads the arguments, OnOpenIng
 * draws the card, resets the choice to 1 and wires the buttons to ChangeCount, and the confirm
 * button hands the item and the choice to ItemUseWarning before closing. In tutorial mode, opening
 * and closing also switch the panel's sorting on and off, and closing runs the callback, whether
 * or not the choice was confirmed.
 */
#include "game/home/BatchItemPanel.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/home/ItemUseWarning.h"
#include "game/model/ItemProxy.h"

eng::Args BatchItemPanel::MakeArgs(const ItemProxy* item, int32_t itemCount) { return {item, itemCount, false}; }

eng::Args BatchItemPanel::MakeTutorialArgs(const ItemProxy* item, int32_t itemCount, std::function<void()> callback) {
    return {item, itemCount, true, std::move(callback)};
}

void BatchItemPanel::DataInit(const eng::Args& args) {
    item = eng::Arg<const ItemProxy*>(args, 0, "BatchItemPanel");
    itemCount = eng::Arg<int32_t>(args, 1, "BatchItemPanel");
    isFroce = eng::Arg<bool>(args, 2, "BatchItemPanel");
    // Only the tutorial form carries a fourth argument, so index 3 is read in that mode alone.
    const auto* callback = isFroce ? eng::ArgPtr<std::function<void()>>(args, 3) : nullptr;
    clickCallBack = callback ? *callback : std::function<void()>{};
}

void BatchItemPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    if (isFroce) {
        eng::Log::Info("新手引导中");
        SortAboveTutorial(true);
    }
    if (item) face.Fill(*item);
    count = 1;
    // A change of 0 only writes the number out.
    ChangeCount(0);
    AddBtnListener(btn_add1, [this] { ChangeCount(1); });
    AddBtnListener(btn_add5, [this] { ChangeCount(5); });
    AddBtnListener(btn_reduce1, [this] { ChangeCount(-1); });
    AddBtnListener(btn_reduce5, [this] { ChangeCount(-5); });
    AddBtnListener(btn_confirm, [this] {
        if (item) CheckIsUseItemWillDie(item->id, count);
        Closed();
    });
}

void BatchItemPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    if (!isFroce) return;
    SortAboveTutorial(false);
    // Callback and mode are cleared before the call, so a callback that opens this panel again
    // keeps what it sets, and a second close can't run it twice.
    const std::function<void()> callback = std::exchange(clickCallBack, {});
    isFroce = false;
    if (!callback) return;
    eng::Log::Info("新手教程");
    callback();
}

// With 3 copies held, 2 + 5 becomes 3 and 2 - 5 becomes 1. With none held the upper bound is still
// 1, as std::clamp needs it not to fall below the lower one.
void BatchItemPanel::ChangeCount(int32_t delta) {
    // Never below 1: a choice of 0 copies would confirm a use of nothing.
    count = std::clamp(count + delta, 1, std::max(itemCount, 1));
    txt_count->SetText(std::to_string(count));
}

void BatchItemPanel::CheckIsUseItemWillDie(int32_t itemId, int32_t chosen) { ItemUseWarning::ConfirmUse(itemId, chosen); }

// The panel's own canvas (with a raycaster, so it still takes the pointer) sorts it above the
// tutorial's cover; off again, it draws and takes the pointer with its layer as before.
void BatchItemPanel::SortAboveTutorial(bool on) {
    eng::Node* node = GetNode();
    auto* canvas = node->GetComponent<eng::Canvas>();
    // Without a canvas the sorting was never raised here, so there is nothing to undo.
    if (!canvas && !on) return;
    if (!canvas) canvas = node->AddComponent<eng::Canvas>();
    if (!node->GetComponent<eng::GraphicRaycaster>()) node->AddComponent<eng::GraphicRaycaster>();
    canvas->SetOverrideSorting(on);
    canvas->SetSortingOrder(on ? TutorialSortingOrder : 0);
}

void BatchItemPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_add1 = binder.Required<eng::Button>("btn_add1");
    btn_add5 = binder.Required<eng::Button>("btn_add5");
    btn_reduce1 = binder.Required<eng::Button>("btn_reduce1");
    btn_reduce5 = binder.Required<eng::Button>("btn_reduce5");
    btn_confirm = binder.Required<eng::Button>("btn_confirm");
    txt_count = binder.Required<eng::Text>("txt_count");
    CardFace::Variant batch;
    batch.strip = CardFace::Strip::Second;
    batch.name = CardFace::NameColour::Template;
    batch.effect = CardFace::EffectArea::Unchanged;
    face.Bind(binder, batch, GetNode());
}
