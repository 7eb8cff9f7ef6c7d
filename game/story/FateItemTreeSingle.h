#pragma once
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

namespace ProtoBuf {
class FateData;
}  // namespace ProtoBuf
class ItemProxy;
struct ItemTreeSetting;

// One upgrade of the fate shop's offer: the card as buying the upgrade leaves it (its level
// label and value) in front, and on desContent the card as it is now (one level less), which
// the before/after switch slides out below the front card.
class FateItemTreeSingle : public SingleViewBase {
    ENG_COMPONENT(FateItemTreeSingle)
public:
    static constexpr float OldDesShownY = -110.f;
    static constexpr float OldDesSlideSeconds = 0.5f;

    eng::Button* btn_chooseThis = nullptr;
    eng::Image* img_card = nullptr;
    eng::Image* img_cardContent = nullptr;
    eng::Image* img_cardDes = nullptr;
    eng::Text* txt_level = nullptr;
    eng::Image* img_oldCardContent = nullptr;
    eng::Image* img_oldCardDes = nullptr;
    eng::Text* txt_des = nullptr;
    eng::Text* txt_oldDes = nullptr;
    eng::Text* txt_itemName = nullptr;
    eng::Text* txt_itemTree = nullptr;
    eng::Text* txt_oldItemTree = nullptr;
    eng::Node* desContent = nullptr;

    const ItemTreeSetting* config = nullptr;
    int32_t configId = 0;
    float totalProba = 0.f;
    // The upgraded card in the rule engine; null when the row names no item.
    const ItemProxy* itemProxy = nullptr;
    ProtoBuf::FateData* fateData = nullptr;

    // [int itemTreeId, float totalProba (all cards' draw weights), FateData]
    static eng::Args MakeArgs(int32_t itemTreeId, float totalProba, ProtoBuf::FateData* fateData);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Slides the card as it is now out below the front card (shown) or back behind it.
    void ShowOldDes(bool shown);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowCard();
    void ShowLevel();

    eng::Tween slide;
};
