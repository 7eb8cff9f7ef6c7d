/*
 * Shows the items of one type at a time as cards, chosen by a row of tabs. Opening weighs all
 * items once and selects the first tab; each selection moves the tab buttons and then replaces the
 * cards. The position of a tab among its siblings decides the item type it stands for.
 */
#include "game/story/BookPanel.h"

#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/PanelManager.h"
#include "game/market/BookCardSingle.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

void BookPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    std::vector<const ItemProxy*> every;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) every.push_back(item.get());
    // Needed before the first ShowType, which hands it to the cards. It covers every item, so a
    // card's weight is measured against the whole set and not just its tab.
    totalProba = CardDrawer::TotalWeight(every);
    for (size_t tab = 0; tab < cardTypeButtonList.size(); ++tab) AddBtnListener(cardTypeButtonList[tab], [this, tab] { ShowType(tab); });
    ShowType(0);
}

void BookPanel::ShowType(size_t tab) {
    ButtonInitial(tab);
    // Types start at 1 and tabs at 0: the third tab, index 2, shows type 3. Reordering the tab
    // nodes would change what they show.
    OpenCardTypeContent(static_cast<ItemType>(tab + 1));
}

void BookPanel::ButtonInitial(size_t selected) {
    // Stopped before the reset, or a running slide could pull the previous tab out of its rest
    // position again.
    slide.Kill();
    for (eng::Node* rect : cardTypeButtonRectList) {
        const eng::Vec2 at = rect->Transform().AnchoredPosition();
        rect->Transform().SetAnchoredPosition({TabRestX, at.y});
    }
    if (selected < cardTypeButtonRectList.size())
        slide = eng::Tweens::AnchorPosX(cardTypeButtonRectList[selected], TabSelectedX, TabSlideSeconds);
}

void BookPanel::OpenCardTypeContent(ItemType type) {
    for (BookCardSingle* card : cardContent->GetComponentsInChildren<BookCardSingle>())
        if (card->IsOpen()) card->Closed();
    PanelManager& manager = PanelManager::Instance();
    // The cards get plain pointers; the items stay owned by itemDic and must outlive the open
    // cards.
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (item->ItemType() == static_cast<int32_t>(type))
            manager.OpenSingleView<BookCardSingle>(cardContent, true, BookCardSingle::MakeArgs(item.get(), totalProba));
}

void BookPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    cardContent = binder.RequiredNode("cardContent");
    // Both lists are refilled in child order so that one index means the same tab in each;
    // clearing them keeps a second binding from doubling the tabs.
    cardTypeButtonList.clear();
    cardTypeButtonRectList.clear();
    if (eng::Node* tabs = binder.RequiredNode("cardTypeButtonList")) {
        for (size_t i = 0; i < tabs->ChildCount(); ++i) {
            eng::Node* tab = tabs->Child(i);
            cardTypeButtonList.push_back(tab->GetComponent<eng::Button>());
            cardTypeButtonRectList.push_back(tab);
        }
    }
}
