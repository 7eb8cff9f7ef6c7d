/*
 * Lets the player put bag cards into a stake for the gambler and hands it over on confirmation.
 * Opening builds a temporary bag in TempDataManager and fills the shelves from it; taking and
 * giving back then adjust that temporary bag, while CalculateTotalPrice recounts the cart.
 * TakeLimit relies on that count to cap further moves. Check passes the cart to YardTrade::Stake
 * and closes the panel.
 */
#include "game/market/GamblerPanel.h"

#include <cmath>

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/market/TempDataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/model/YardTrade.h"
#include "proto/SaveData.pb.h"

eng::Args GamblerPanel::MakeArgs(NPCType type) { return {type}; }

void GamblerPanel::DataInit(const eng::Args& args) {
    TradePanel::DataInit(args);
    npc = eng::Arg<NPCType>(args, 0, "GamblerPanel");
    gambelProxy = DataManager::WorldProxy->GetNpc(npc);
    // A missing character is only logged and the panel still opens; Check later closes it without
    // placing a stake.
    if (!gambelProxy) eng::Log::Error("赌鬼押注：没有人物 {}", CommonUtil::ToInt32(npc));
}

void GamblerPanel::OnOpenIng() {
    TradePanel::OnOpenIng();
    txt_count->SetText(CountText(0));
    const DymanicProxy& rules = *DataManager::DymanicProxy;
    txt_tips->SetText(OddsText(rules.ReturnWorldHiddenValueByType(WorldHiddenValue::Gambel5Rate),
                               rules.ReturnWorldHiddenValueByType(WorldHiddenValue::Gambel2Rate)));
    AddBtnListener(btn_check, [this] { Check(); });
    AddBtnListener(btn_gameDesInfo, [] { PanelManager::Instance().OpenGameDesInfoPanel(GameDesInfoType::赌鬼页面); });
    TempDataManager& scratch = TempDataManager::Instance();
    // The temporary bag has to be rebuilt before OpenShelves reads its list.
    scratch.InitialGambelPanelTempBag();
    OpenShelves(scratch.gambelPanelTempBagList, [](const TempItemData& stack) {
        ShelvePtr line = LineOf(stack);
        // The price is set only when the item is found; otherwise the line keeps what LineOf gave
        // it.
        if (const ItemProxy* item = DataManager::DymanicProxy->Item(stack.id)) line->Price = item->SellPrice();
        return line;
    });
    Talk(NpcShotType::TradeStart);
}

void GamblerPanel::OnCloseIng() {
    TradePanel::OnCloseIng();
    txt_count->SetText(CountText(0));
    // TakeLimit subtracts this count, so a leftover value would shrink the allowance if the panel
    // opens again.
    borrowCount = 0;
}

int32_t GamblerPanel::TakeLimit(int32_t n) const {
    if (borrowCount >= MaxBorrow) return 0;
    // With a limit of 10 and 7 cards lent, a request for 5 is cut to 3, while a request for 2
    // passes unchanged.
    return n + borrowCount >= MaxBorrow ? MaxBorrow - borrowCount : n;
}

void GamblerPanel::OnTaken(int32_t id, int32_t) { TempDataManager::Instance().GiveItem(id); }

void GamblerPanel::OnGivenBack(int32_t id, int32_t) { TempDataManager::Instance().TalkItBackItem(id); }

void GamblerPanel::CalculateTotalPrice() {
    // The count is rebuilt from the whole cart instead of being adjusted by each move, so it
    // cannot drift from the lines.
    borrowCount = 0;
    for (const auto& [id, line] : cartDic) borrowCount += line->shelveCount;
    txt_count->SetText(CountText(borrowCount));
}

void GamblerPanel::Check() {
    if (cartDic.empty() || !gambelProxy) {
        eng::Log::Info("没借任何东西");
        Closed();
        return;
    }
    std::vector<YardTrade::Line> stake;
    // Only ids and counts go into the stake; the price on a line plays no part in it.
    for (const auto& [id, line] : cartDic) stake.push_back({id, line->shelveCount});
    YardTrade::Stake(*gambelProxy, stake);
    Closed();
}

void GamblerPanel::Talk(NpcShotType type) { TradePanel::Talk(gambelProxy, type); }

namespace {

// A chance as a percentage to a hundredth, so that 0.3 reads 30 and not the float's 30.000002.
float Percent(float chance) { return std::nearbyint(chance * 10000.f) / 100.f; }

}  // namespace

std::string GamblerPanel::OddsText(float fiveTimes, float twoTimes) {
    // Both chances are rounded before the rest is taken from 100, so the three figures agree: 0.05
    // and 0.3 give 5, 30 and 65.
    const float five = Percent(fiveTimes), two = Percent(twoTimes);
    return CommonUtil::ToText(five) + "%概率5倍，" + CommonUtil::ToText(two) + "%概率2倍," +
           CommonUtil::ToText(100.f - five - two) + "%血本无归";
}

std::string GamblerPanel::CountText(int32_t count) { return std::to_string(count) + "/" + std::to_string(MaxBorrow); }

void GamblerPanel::BindFields(TemplateBinder& binder) {
    TradePanel::BindFields(binder);
    txt_count = binder.Required<eng::Text>("txt_count");
    txt_tips = binder.Required<eng::Text>("txt_tips");
    btn_check = binder.Required<eng::Button>("btn_check");
    btn_gameDesInfo = binder.Required<eng::Button>("btn_gameDesInfo");
}
