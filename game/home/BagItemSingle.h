#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

class ItemProxy;

// One card of the home screen's bag: the item's card face with "X" + the entry's count and the
// card's border. The entry is a copy of the bag entry at opening; the item is the rule engine's
// model of its id (a card without one shows an empty face, logged).
class BagItemSingle : public SingleViewBase {
    ENG_COMPONENT(BagItemSingle)
public:
    const ItemProxy* item = nullptr;
    ProtoBuf::ItemData bagItem;
    // The grid the card stands in.
    eng::Node* parent = nullptr;
    eng::Text* txt_count = nullptr;
    eng::Text* txt_itemName = nullptr;
    eng::Text* txt_effect = nullptr;
    eng::Image* img_bg = nullptr;
    eng::Image* img_effect = nullptr;
    eng::Image* icon = nullptr;
    eng::Image* borderBG = nullptr;
    eng::Node* content = nullptr;
    // The card's place in the grid when it opened.
    int sibIndex = 0;

    // [the bag entry, the grid]
    static eng::Args MakeArgs(const ProtoBuf::ItemData& bagItem, eng::Node* grid);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    // Draws the face.
    void CardInitial();

protected:
    void BindFields(TemplateBinder& binder) override;
};
