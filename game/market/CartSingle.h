#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/framework/LongPressBtn.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "game/market/ShelveData.h"

class ItemProxy;

// A line of a trade screen's cart: the card with its draw weight and "X" + count, pulsing
// whenever it changes. A tap gives one card back, a long press the whole line (CartChange); the
// screen answers with CartUpdate, which each view takes only for its own item, closing at 0.
class CartSingle : public SingleViewBase {
    ENG_COMPONENT(CartSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::First, CardFace::NameColour::ByType,
                                                   CardFace::EffectArea::HiddenForSSR, CardFace::Description::None,
                                                   CardFace::Weight::DrawPercent, false, true};
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.1f;

    CardFace face;
    LongPressBtn* btn_click = nullptr;
    eng::Text* txt_itemCount = nullptr;
    eng::Node* content = nullptr;

    ShelvePtr shelve;
    const ItemProxy* item = nullptr;

    // [line]
    static eng::Args MakeArgs(ShelvePtr line);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Pulses `content`: up to PulseScale and back, PulseSeconds each way; a pulse under way stops.
    void Anaimation();
    void Click();
    void ReturnAllCard();
    // CartUpdate [line]: a line of this view's item is kept as a copy; at 0 the view closes,
    // otherwise it shows the count and pulses.
    void ValueChange(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void GiveBack(int32_t count);
};
