#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/SingleViewBase.h"

namespace ProtoBuf {
class OrderData;
}

// One order's card on the order board: the client's portrait, the bonus tier, the stars, the
// ready mark and the selected mark. Its `content` part (the select button with it) shows only
// while the order is not complete, so a completed order cannot be picked again.
class OrderNpcSingle : public SingleViewBase {
    ENG_COMPONENT(OrderNpcSingle)
public:
    eng::Image* img_npc = nullptr;
    eng::Image* img_addRate = nullptr;
    eng::Node* content = nullptr;
    eng::Node* obj_collectOver = nullptr;
    eng::Node* obj_selected = nullptr;
    eng::Button* btn_select = nullptr;
    eng::HorizontalLayoutGroup* starContent = nullptr;
    std::vector<eng::Node*> starList;

    // The order's record: the save's, or the board's tutorial order.
    ProtoBuf::OrderData* order = nullptr;
    int32_t index = 0;

    // [OrderData*, position on the board]
    static eng::Args MakeArgs(ProtoBuf::OrderData* order, int32_t index);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Raises OrderSelect with the card's position.
    void Select();
    void OnSelect(bool selected);
    // Marks the order complete in its record and hides the card's content.
    void OnComplete();
    // Shows the ready mark when the bag fills the order.
    void CheckIsOrderEnough();
    // The first startCount stars, the row's spacing by their number.
    void StarInitial();

protected:
    void BindFields(TemplateBinder& binder) override;
};
