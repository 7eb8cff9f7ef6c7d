#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"

class ItemProxy;

// A card of the catalogue: its face, its share of the total draw weight and its worth. The SSR
// card (item 101) shows its description in place of its effect.
class BookCardSingle : public SingleViewBase {
    ENG_COMPONENT(BookCardSingle)
public:
    static constexpr int32_t DescribedItem = 101;
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::Second, CardFace::NameColour::Template,
                                                   CardFace::EffectArea::Unchanged, CardFace::Description::Always,
                                                   CardFace::Weight::None, false, false};

    CardFace face;
    eng::Node* obj_effect = nullptr;
    eng::Node* obj_des = nullptr;
    eng::Text* txt_proba = nullptr;
    eng::Text* txt_worth = nullptr;
    const ItemProxy* item = nullptr;
    float totalProba = 0.f;

    // [item, totalProba]
    static eng::Args MakeArgs(const ItemProxy* item, float totalProba);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    // The face, with the description block for item 101 and the effect block for every other.
    void CardInitial();
    // The share of the total weight with one decimal and the worth.
    void InfoInitial();

protected:
    void BindFields(TemplateBinder& binder) override;
};
