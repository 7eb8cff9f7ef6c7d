#pragma once
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "game/market/TempItemData.h"

class ItemProxy;

// A card laid on the exchange mat: slapped down with a sound, its face, and a random tilt.
class SwitchItemSingle : public SingleViewBase {
    ENG_COMPONENT(SwitchItemSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::First, CardFace::NameColour::ByType,
                                                   CardFace::EffectArea::HiddenForSSR, CardFace::Description::Always,
                                                   CardFace::Weight::None, false, true};
    // The tilt is a whole number of degrees within this many either way.
    static constexpr int32_t MaxTilt = 12;

    CardFace face;
    TempItemPtr cardItem;
    const ItemProxy* item = nullptr;

    // [cardItem]
    static eng::Args MakeArgs(TempItemPtr cardItem);
    // Also looks the item up by the stack's id.
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void CardInitial();
    // Shows the effect area again for the next card of the pool.
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
