/*
 * Turns the drag of a bag card into a use of its item. OnBeginDrag takes the shared drag lock and
 * moves the drag face to the main layer, OnDrag keeps it under the pointer, and OnEndDrag finds
 * the target, restores the view and then acts on the drop. `dragging_` ties these together: it is
 * set only when the lock was won, and EndDragView clears it and gives the lock back, also when the
 * card closes mid-drag.
 */
#include "game/home/BagItemSingle.h"

#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GuideId.h"
#include "game/framework/ItemDragLock.h"
#include "game/framework/PanelManager.h"
#include "game/home/ArrowSingle.h"
#include "game/home/BatchItemPanel.h"
#include "game/home/ItemUseWarning.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/PlayerProxy.h"

namespace {

PanelManager& Manager() { return PanelManager::Instance(); }
eng::Node* MainLayer() { return Manager().GetParentOfPanel(PanelType::MainPanel); }

// The drop target under the pointer: the object hit or the nearest one above it with a target tag.
const eng::Node* DropTarget(const eng::Node* hit) {
    for (const eng::Node* node = hit; node; node = node->Parent())
        if (node->Tag() == BagItemSingle::SingleTargetTag || node->Tag() == BagItemSingle::BatchTargetTag) return node;
    return nullptr;
}

}  // namespace

eng::Args BagItemSingle::MakeArgs(const ProtoBuf::ItemData& bagItem, eng::Node* grid) { return {bagItem, grid}; }

void BagItemSingle::DataInit(const eng::Args& args) {
    bagItem = eng::Arg<ProtoBuf::ItemData>(args, 0, "BagItemSingle");
    parent = eng::Arg<eng::Node*>(args, 1, "BagItemSingle");
    // A missing proxy and an id without a model end the same way: `item` is null, the error is
    // logged, and the card can't be dragged.
    item = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(bagItem.id()) : nullptr;
    if (!item) eng::Log::Error("背包卡牌没有物品：{}", bagItem.id());
}

void BagItemSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    sibIndex = GetNode()->SiblingIndex();
    CardInitial();
}

void BagItemSingle::OnCloseIng() {
    // A card closed mid-drag (the bag redrawn under the finger) puts its drag face back first.
    if (dragging_) EndDragView();
    SingleViewBase::OnCloseIng();
    item = nullptr;
    bagItem.Clear();
    clickCallBack = {};
}

void BagItemSingle::CardInitial() {
    txt_count->SetText(CardFace::CountText(bagItem.itemcount()));
    if (!item) return;
    face.Fill(*item);
    useFace.Fill(*item);
}

// ---- The drag

void BagItemSingle::OnBeginDrag(const eng::PointerEventData&) {
    // A refused drag leaves `dragging_` false, so the OnDrag and OnEndDrag that follow do nothing
    // and the lock stays with its holder.
    if (ItemDragLock::IsHeld()) {
        eng::Log::Info("正在使用物品");
        return;
    }
    if (!item) return;
    ItemDragLock::Hold();
    dragging_ = true;
    EventCenter::Call(EventDef::DragItem, eng::Args{true});
    SetGridLayout(false);
    eng::Node* layer = MainLayer();
    useContent->SetParent(layer, true);
    useContent->SetActive(true);
    // Read after the move, so it is in main-layer space: it serves as the arrow's start and as the
    // place EndDragView restores.
    useContentOraginalPos = useContent->Transform().LocalPosition();
    arrow = Manager().OpenSingleView<ArrowSingle>(layer, true, ArrowSingle::MakeArgs(useContentOraginalPos, GetNode()));
    border->SetActive(true);
}

void BagItemSingle::OnDrag(const eng::PointerEventData& data) {
    if (!dragging_) return;
    useContent->Transform().SetLocalPosition(ArrowSingle::ToMainLayer(data.position));
    // With the card's group out of the way, the pointer finds what lies beneath, which OnEndDrag
    // needs for its target.
    itemGroup->blocksRaycasts = false;
}

void BagItemSingle::OnEndDrag(const eng::PointerEventData& data) {
    if (!dragging_) return;
    EventCenter::Call(EventDef::DragItem, eng::Args{false});
    const eng::Node* target = DropTarget(data.ObjectUnderPointer());
    // The lock is free and the face back before Drop runs, as Drop may open another panel.
    EndDragView();
    Drop(target);
}

void BagItemSingle::EndDragView() {
    dragging_ = false;
    useContent->SetActive(false);
    // Set while the face is still under the main layer, the space the stored position belongs to;
    // after the move back it would mean another spot.
    useContent->Transform().SetLocalPosition(useContentOraginalPos);
    useContent->SetParent(GetNode(), true);
    itemGroup->blocksRaycasts = true;
    SetGridLayout(true);
    if (arrow) arrow->Closed();
    arrow = nullptr;
    border->SetActive(false);
    ItemDragLock::Release();
}

void BagItemSingle::Drop(const eng::Node* target) {
    if (!target || !item) return;
    if (target->Tag() == SingleTargetTag) return CheckIsUseItemWillDie(item->id, 1);
    // Until the guide step has status 1, the panel opens in tutorial mode and gets `clickCallBack`
    // to run on closing.
    const bool tutorialDone =
        DataManager::PlayerProxy->GetGuideStatus(static_cast<int32_t>(GuideId::Guide_ScorePanel_UseItemCard)) == 1;
    const eng::Args args = tutorialDone ? BatchItemPanel::MakeArgs(item, bagItem.itemcount())
                                        : BatchItemPanel::MakeTutorialArgs(item, bagItem.itemcount(), clickCallBack);
    Manager().OpenPanel<BatchItemPanel>(MainLayer(), true, args);
}

void BagItemSingle::CheckIsUseItemWillDie(int32_t itemId, int32_t) { ItemUseWarning::ConfirmUse(itemId, 1); }

void BagItemSingle::SetGridLayout(bool enabled) const {
    if (!parent) return;
    if (auto* layout = parent->GetComponent<eng::LayoutGroup>()) layout->SetEnabled(enabled);
}

void BagItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_count = binder.Required<eng::Text>("txt_count");
    content = binder.RequiredNode("content");
    border = binder.RequiredNode("border");
    itemGroup = binder.Required<eng::CanvasGroup>("itemGroup");
    useContent = binder.RequiredNode("useContent");
    CardFace::Variant bag;
    bag.strip = CardFace::Strip::Second;
    bag.name = CardFace::NameColour::Plain;
    bag.effect = CardFace::EffectArea::Unchanged;
    bag.border = true;
    bag.rebuildLayout = true;
    face.Bind(binder, bag, content);
    // The drag face differs from the bag face only in its border setting.
    CardFace::Variant drag = bag;
    drag.border = false;
    useFace.Bind(binder, drag, useContent);
}
