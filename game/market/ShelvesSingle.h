#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/LongPressBtn.h"
#include "game/framework/NPCType.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "game/market/ShelveData.h"

class ItemProxy;

// A line of a trade screen's shelf: the card, how many are left ("拥有：" + count), and by the
// character the gang boss's coal price or the guard's money price with the arrows of how far
// today's price lies from the card's reference price. A tap takes one card, a long press the whole
// line (ShelveChange); the screen answers with ShelveUpdate, which each view takes only for its
// own item. A line with no cards left does not react.
class ShelvesSingle : public SingleViewBase {
    ENG_COMPONENT(ShelvesSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::First, CardFace::NameColour::ByType,
                                                   CardFace::EffectArea::HiddenForSSR, CardFace::Description::SSROnly,
                                                   CardFace::Weight::None, false, true};
    static constexpr size_t ArrowCount = 3;

    CardFace face;
    LongPressBtn* btn_click = nullptr;
    eng::Text* txt_itemCount = nullptr;
    eng::Node* gangsPrice = nullptr;
    eng::Text* txt_gangsPrice = nullptr;
    eng::Node* businessPrice = nullptr;
    eng::Text* txt_businessprice = nullptr;
    std::array<eng::Node*, ArrowCount> amplitude{};
    std::array<eng::Image*, ArrowCount> img_amplitude{};
    eng::Node* obj_oraginPrice = nullptr;
    eng::Text* txt_oraginPrice = nullptr;
    eng::Node* busPriceRectContent = nullptr;

    ShelvePtr shelve;
    const ItemProxy* item = nullptr;
    NPCType npc = NPCType::None;

    // [line, item, npc]
    static eng::Args MakeArgs(ShelvePtr line, const ItemProxy* item, NPCType npc);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // One card; nothing on a line of 0 (an unlimited line gives one card each tap).
    void Click();
    // The whole line (the gang boss and the guard); nothing on a line of 0 or an unlimited one.
    void SlecetAllCard();
    // The whole line lent to the gambler; as SlecetAllCard.
    void BrrowAllCard();
    // ShelveUpdate [line]: a line of this view's item becomes its line and is shown.
    void ValueChange(const eng::Args& args);

    // "拥有：" + count, "拥有：999" for an unlimited line.
    static std::string CountText(int32_t count);
    // Arrows for a price `gap` away from the reference price: none at 0, one up to 2, two up to
    // 5, three beyond.
    static size_t ArrowsFor(float gap);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowCount();
    void ShowPrice();
    // The guard's arrows, rise or fall picture, and the reference price beside them.
    void ShowAmplitude();
    void TakeCards(int32_t count);
};
