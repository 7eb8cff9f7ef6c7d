#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "game/market/TempItemData.h"

class ItemProxy;

// A card of the exchange screen, in the copy of the bag (with its count) or on the table. A click
// moves one card between the two through the scratch lists, which call the exchange screen back.
class ChooseCardSingle : public SingleViewBase {
    ENG_COMPONENT(ChooseCardSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::Second, CardFace::NameColour::ByType,
                                                   CardFace::EffectArea::HiddenForSSR, CardFace::Description::SSROnly,
                                                   CardFace::Weight::None, false, true};

    CardFace face;
    eng::Button* btn_card = nullptr;
    eng::Text* txt_count = nullptr;
    TempItemPtr cardItem;
    bool isBag = false;
    int32_t index = 0;
    const ItemProxy* item = nullptr;

    // [cardItem, isBag, index]
    static eng::Args MakeArgs(TempItemPtr cardItem, bool isBag, int32_t index);
    // Also looks the item up by the stack's id.
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    // Shows the count: a bag card shows "X" + count and is clickable exactly while it has cards;
    // a table card hides it and closes itself once its count is 0 or below.
    void Intial(TempItemPtr card);
    void Lock();
    void ChooseThisCard();
    void CardInitial();
    // Clickable again, with its effect area shown, for the next card of the pool.
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
