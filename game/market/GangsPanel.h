#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/market/TradePanel.h"

class ScoreSliderCtl;

// The gang boss's trade, opened from the characters' menu on the main layer with [NPCType]. The
// boss sells the cards of his daily offer and, while his state is 0, the SSR card on a line of its
// own, all priced in coal from the bag. A cart worth 10 coal or more may be haggled over: a
// success multiplies the total by the role's discount rate and lowers the next chance by 0.5, a
// failure is a beating of 10 food; any move of a card cancels the discounts. The deal writes the
// remaining offer back, sets the boss's state 1 when the SSR card was bought, pays the coal,
// lowers today's haggling chance by 0.5 per kept success and raises the favour by a tenth of the
// coal. For fate, or a rewarded video, the boss draws a new offer. Closing without a deal changes
// nothing.
class GangsPanel : public TradePanel {
    ENG_COMPONENT(GangsPanel)
public:
    static constexpr int32_t SSRItem = 101;
    static constexpr int32_t CoalItem = 114;
    // Coal in the cart from which haggling opens; the bar stops at BarCap below it.
    static constexpr float BargainFrom = 10.f;
    static constexpr float BarCap = 0.7f;
    static constexpr float ChanceLostPerSuccess = 0.5f;
    static constexpr float BeatingFood = 10.f;
    // Food at or below which a haggle with a chance of 1 or less asks first.
    static constexpr float LowFood = 10.f;
    static constexpr int32_t CoalPerFavour = 10;
    static constexpr int32_t RefreshFate = 5;
    static constexpr int32_t GmCoal = 100;

    eng::Node* ssrContent = nullptr;
    eng::Text* txt_ssrPrice = nullptr;
    eng::Text* txt_r = nullptr;
    eng::Text* txt_totalPrice = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_ad = nullptr;
    eng::Text* txt_needFateCount = nullptr;
    eng::Button* btn_gameDesInfo = nullptr;
    eng::Button* btn_gm = nullptr;
    eng::Node* barginContent = nullptr;
    eng::Button* btn_bargain = nullptr;
    eng::Image* img_fill = nullptr;
    eng::Text* txt_successRate = nullptr;
    eng::Node* barginTipsContent = nullptr;
    eng::Text* txt_barginTips = nullptr;
    eng::Image* food = nullptr;
    eng::Text* txt_food = nullptr;
    ScoreSliderCtl* foodSlider = nullptr;
    eng::Button* btn_food = nullptr;
    eng::Button* btn_water = nullptr;
    eng::Button* btn_san = nullptr;
    eng::Button* btn_pill = nullptr;
    eng::Node* obj_foodRock = nullptr;
    eng::Node* obj_waterRock = nullptr;
    eng::Node* obj_sanRock = nullptr;
    eng::Node* obj_pillRock = nullptr;
    eng::Node* talkContent = nullptr;

    NpcProxy* gangsProxy = nullptr;
    // The SSR card's line: count 1 while the boss's state is 0, else 0 (shown, not reacting).
    ShelvePtr ssrData;
    // Coal in the bag when the screen opened.
    int32_t RCount = 0;
    // The cart's worth in coal after the discounts.
    float totalPrice = 0.f;
    // Haggling successes since the cart last changed.
    int32_t bargainCount = 0;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Empties the shelf, the cart and the total, shows the haggling tip and resets the haggling.
    void Intiail();
    // The boss's offer in the item table's order, then the SSR line.
    void OpenShelves();
    void CalculateTotalPrice() override;
    void BarginInitial();
    void HpInitial();
    // The haggle button: asks first when food is low and the chance not above 1.
    void TryToBargin();
    void Bargin();
    void Deal();
    void TryToRefreash();
    void UseFateToRefreash();
    void WatchADToRefreash();
    // AdReward [type, text]: GetFate draws a new offer.
    void OnAdReward(const eng::Args& args);
    void RefreashWithFate();
    void GM();
    // The boss's line of that kind, or a fixed line; dropped while he is speaking.
    void Talk(NpcShotType type);
    void Talk(std::string text);

    // The chance of the next haggle: today's rate less 0.5 per success.
    float Chance() const;
    // "成功率：" + the chance in per cent; capped at "100%" when `capped`.
    static std::string SuccessRateText(float chance, bool capped);

protected:
    const ShelvePtr* FindShelf(int32_t id) const override;
    void OnTaken(int32_t, int32_t) override {}
    void OnGivenBack(int32_t, int32_t) override {}
    void BindFields(TemplateBinder& binder) override;

private:
    void ReadCoal();
    void OpenSSRLine();
    void ShowHaggling(bool open);
    void ShowTotal(float total);
    void Listen(bool on);
    std::string WriteOffer() const;
};
