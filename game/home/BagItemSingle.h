#pragma once
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "proto/SaveData.pb.h"

class ArrowSingle;
class ItemProxy;

// One card of the home screen's bag: the item's card face (the second effect strip, the name in
// "#D8DDDE", the border; the effect area as the template has it) with "X" + the entry's count.
// The entry is a copy of the bag entry at opening; the item is the rule engine's model of its id
// (a card without one shows an empty face, logged).
//
// The card is used by dragging it: while the drag lock is free, a drag face with the same face
// follows the pointer on the main layer under an arrow from the card, and DragItem [true] lights
// the role. Released over the role (tag "SingleItem") one card is used after the lethal-use
// warning; over the batch target (tag "BatchItem") the batch choice opens; anywhere else the card
// is only put back. A drag refused by the lock is only logged.
class BagItemSingle : public SingleViewBase,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
    ENG_COMPONENT(BagItemSingle)
public:
    static constexpr const char* SingleTargetTag = "SingleItem";
    static constexpr const char* BatchTargetTag = "BatchItem";

    const ItemProxy* item = nullptr;
    ProtoBuf::ItemData bagItem;
    // The grid the card stands in.
    eng::Node* parent = nullptr;
    eng::Text* txt_count = nullptr;
    eng::Node* content = nullptr;
    // The face's widgets: background, icon, name, effect strip and text, border.
    CardFace face;
    // The card's place in the grid when it opened.
    int sibIndex = 0;
    // The drag: its border, the card's group (stops catching the pointer while dragged), the
    // drag face with its own card face and its place on the main layer, the arrow.
    eng::Node* border = nullptr;
    eng::CanvasGroup* itemGroup = nullptr;
    eng::Node* useContent = nullptr;
    CardFace useFace;
    eng::Vec3 useContentOraginalPos{};
    ArrowSingle* arrow = nullptr;
    // Given by the tutorial: run when the batch choice it opened closes.
    std::function<void()> clickCallBack;

    // [the bag entry, the grid]
    static eng::Args MakeArgs(const ProtoBuf::ItemData& bagItem, eng::Node* grid);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    // Draws the face and the drag face.
    void CardInitial();

    void OnBeginDrag(const eng::PointerEventData& data) override;
    void OnDrag(const eng::PointerEventData& data) override;
    void OnEndDrag(const eng::PointerEventData& data) override;
    // Uses one card, whatever the count, after the warning when a need is at risk.
    void CheckIsUseItemWillDie(int32_t itemId, int32_t count);
    bool IsDragging() const { return dragging_; }

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void SetGridLayout(bool enabled) const;
    // Puts the drag face back under the card, closes the arrow and frees the lock.
    void EndDragView();
    void Drop(const eng::Node* target);

    bool dragging_ = false;
};
