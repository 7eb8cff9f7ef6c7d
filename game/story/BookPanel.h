#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelBase.h"

// The card catalogue: every card of one item type, chosen by the tabs (SSR, food, water, sanity,
// pills, warmth), with its share of the total draw weight of every card.
class BookPanel : public PanelBase {
    ENG_COMPONENT(BookPanel)
public:
    static constexpr float TabRestX = 53.f;
    static constexpr float TabSelectedX = -8.f;
    static constexpr float TabSlideSeconds = 0.1f;

    std::vector<eng::Button*> cardTypeButtonList;
    std::vector<eng::Node*> cardTypeButtonRectList;  // the tabs' rectangles, same order
    eng::Node* cardContent = nullptr;
    float totalProba = 0.f;

    void OnOpenIng() override;
    // Every tab at rest; the chosen one slides out.
    void ButtonInitial(size_t selected);
    // The card faces of one item type, in table order.
    void OpenCardTypeContent(ItemType type);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowType(size_t tab);

    eng::Tween slide;
};
