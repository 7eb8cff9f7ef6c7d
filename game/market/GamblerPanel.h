#pragma once
#include "game/model/YardTrade.h"
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/market/TradePanel.h"

// The gambler's stake, opened from the characters' menu on the main layer with [NPCType] while
// he holds no stake: the player lends him up to MaxBorrow cards of the bag (anything but item
// 115), the odds of the night's settlement shown. Confirming takes the cards from the bag, writes
// the stake ("id:count|" per line, in the cart's order) into the gambler's record with his state
// 1 and raises his favour by the cards lent; the nights settle it. An empty stake only closes;
// closing without a stake changes nothing.
class GamblerPanel : public TradePanel {
    ENG_COMPONENT(GamblerPanel)
public:
    static constexpr int32_t MaxBorrow = YardTrade::MaxStake;
    static constexpr int32_t StakeHeld = YardTrade::GamblerStakeHeld;

    eng::Text* txt_count = nullptr;
    eng::Text* txt_tips = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_gameDesInfo = nullptr;

    NpcProxy* gambelProxy = nullptr;
    // Cards in the cart, 0 to MaxBorrow.
    int32_t borrowCount = 0;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void CalculateTotalPrice() override;
    void Check();
    void Talk(NpcShotType type);
    void TradeStart() { Talk(NpcShotType::TradeStart); }

    // "<a>%概率5倍，<b>%概率2倍,<rest>%血本无归" of the chances of five and two times the cards,
    // each percentage to a hundredth in its shortest form.
    static std::string OddsText(float fiveTimes, float twoTimes);
    // "<count>/10".
    static std::string CountText(int32_t count);

protected:
    // At most what is left up to MaxBorrow.
    int32_t TakeLimit(int32_t n) const override;
    void OnTaken(int32_t id, int32_t n) override;
    void OnGivenBack(int32_t id, int32_t n) override;
    void BindFields(TemplateBinder& binder) override;
};
