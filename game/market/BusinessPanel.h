#pragma once
#include "game/model/YardTrade.h"
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/market/TradePanel.h"

// The guard's trade, opened from the characters' menu on the main layer with [NPCType]: the
// player sells cards of the bag for money. The shelf lists the guard's copy of the bag (no coal,
// the SSR card and item 115 only while the world lets them be sold), the cards whose price today
// lies furthest above their reference price first, each with today's sell price and its arrows.
// Moves fill the cart and its total; the deal takes the cards from the bag, raises the guard's
// favour by a hundredth of the total and pays it through the event popup. An empty cart's deal
// only closes; closing without a deal changes nothing.
class BusinessPanel : public TradePanel {
    ENG_COMPONENT(BusinessPanel)
public:
    static constexpr int32_t MoneyPerFavour = YardTrade::MoneyPerGuardFavour;

    eng::Text* txt_totalPrice = nullptr;
    eng::Text* txt_totalCount = nullptr;
    eng::Text* txt_roleMNY = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_clear = nullptr;
    eng::Node* talkContent = nullptr;

    NpcProxy* businessProxy = nullptr;
    // The cart's worth in money.
    float totalPrice = 0.f;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void CalculateTotalPrice() override;
    // Every cart line back onto its shelf line; the cart empties.
    void ClearCart();
    void Deal();
    void Talk(NpcShotType type);

protected:
    void OnTaken(int32_t id, int32_t n) override;
    void OnGivenBack(int32_t id, int32_t n) override;
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowTotal(int32_t count);
};
