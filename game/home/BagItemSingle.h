#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "proto/SaveData.pb.h"

class ItemProxy;

// One card of the home screen's bag: the item's card face (the second effect strip, the name in
// "#D8DDDE", the border; the effect area as the template has it) with "X" + the entry's count.
// The entry is a copy of the bag entry at opening; the item is the rule engine's model of its id
// (a card without one shows an empty face, logged).
class BagItemSingle : public SingleViewBase {
    ENG_COMPONENT(BagItemSingle)
public:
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
