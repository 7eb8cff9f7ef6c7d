#pragma once
#include "engine/core/Node.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"

class ItemProxy;

// A card the draw screen deals: its face with the effect strip and the weight in percent, and
// the double mark shown after the double-card video.
class DrawCardSingle : public SingleViewBase {
    ENG_COMPONENT(DrawCardSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::First, CardFace::NameColour::ByType,
                                                   CardFace::EffectArea::HiddenForSSR, CardFace::Description::Always,
                                                   CardFace::Weight::DrawPercent, false, true};

    CardFace face;
    eng::Node* obj_double = nullptr;
    const ItemProxy* item = nullptr;

    // [item]
    static eng::Args MakeArgs(const ItemProxy* item);
    void DataInit(const eng::Args& args) override;
    // Hides the double mark, then draws the face.
    void OnOpenIng() override;
    void CardInitial();
    void ShowDouble();
    // Shows the effect area again for the next card of the pool.
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
