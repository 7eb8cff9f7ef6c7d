#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"

class ItemProxy;

// A card of the thief's blind boxes, face up or face down. A click on a face-down card asks the
// blind-box screen to turn it (EventDef::ThiefPanelOnOpenCard [boxType, index]); the screen calls
// Open, which flips the card over in one second.
class ThiefPanelSingle : public SingleViewBase {
    ENG_COMPONENT(ThiefPanelSingle)
public:
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::None, CardFace::NameColour::Template,
                                                   CardFace::EffectArea::None, CardFace::Description::Always,
                                                   CardFace::Weight::None, false, false};
    static constexpr const char* FaceUp = "1";
    // Each half of the flip.
    static constexpr float HalfFlipSeconds = 0.5f;

    CardFace face;
    eng::Button* btn_card = nullptr;
    eng::Node* obj_front = nullptr;
    eng::Node* obj_back = nullptr;
    std::string itemText;  // "<item id>:<side>"
    std::string side;      // "1" face up, anything else face down
    int32_t boxType = 0;
    int32_t index = 0;
    const ItemProxy* item = nullptr;

    // [item id and side joined by ':', boxType, index]
    static eng::Args MakeArgs(int32_t itemId, bool faceUp, int32_t boxType, int32_t index);
    void DataInit(const eng::Args& args) override;
    // Looks the item up, draws the front and lays the card on its side.
    void OnOpenIng() override;
    void Click();
    void Open();
    bool IsFaceUp() const;
    // Stops a flip where it is and sets both sides' scales back to 1.
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Tween flip;
};
