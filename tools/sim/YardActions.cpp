/*
 * These actions change the role and the yard's characters through the global proxies, and an
 * action that goes through finishes with HomeActions::EndFrame. A trip runs from TripAffordable to
 * GoOut, then the trades, then ComeHome. GoOut does not repeat the affordability check, so the
 * caller has to ask first. The trades find their character through Present, which gives null when
 * it is away.
 */
#include "tools/sim/YardActions.h"

#include "game/data/DataManager.h"
#include "game/model/NpcPayload.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/framework/CommonUtil.h"
#include "game/model/TripCost.h"
#include "game/model/WayHome.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"

#include <cmath>

namespace {
ProtoBuf::RoleData& Role() { return *DataManager::GetRoleModel()->mutable_role(); }

// What the way home's popup applies as it shows: the cards stolen from the bag or pocketed (the
// beating's blow is the roll's own).
void TakeThePopup(const WayHome::Popup& popup) {
    if (!popup.effect) return;
    // The effect reads as key, colon, count: "stolen:3" takes three cards through BeStolen and
    // reports them as lost. Text without a colon or with another key changes nothing.
    const size_t colon = popup.effect->find(':');
    if (colon == std::string::npos) return;
    const std::string key = popup.effect->substr(0, colon);
    const int32_t count = CommonUtil::ToInt32(popup.effect->substr(colon + 1));
    RoleProxy& role = *DataManager::RoleProxy;
    if (key == "stolen") role.ApplyDrawn(key, false, role.BeStolen(count));
    else if (key == "stole") role.ApplyDrawn(key, true, role.Stole(count));
}
}  // namespace

bool YardActions::TripAffordable() {
    // A charge equal to the need already refuses the trip: a need of 10 against a charge of -10
    // fails, 10.5 passes.
    for (const TripCost& cost : TripCost::OfToday())
        if (cost.Need(Role()) <= std::fabs(cost.Amount())) return false;
    return !DataManager::WorldProxy->IsInBaoDong();
}

void YardActions::GoOut() {
    ProtoBuf::RoleData& role = Role();
    // The flag keeps the counter to one step per day's outing; a second trip while it is set still
    // pays the charges below.
    if (!role.istodaygoout()) {
        role.set_istodaygoout(true);
        role.set_totalgoouttimes(role.totalgoouttimes() + 1);
    }
    DataManager::WorldProxy->SetIsInMarket(true);
    for (const TripCost& cost : TripCost::OfToday()) cost.Pay();
    HomeActions::EndFrame();
}

void YardActions::ComeHome() {
    DataManager::WorldProxy->SetIsInMarket(false);
    // The popups' effects are applied before the save, so the saved role already has the cards
    // lost or gained on the way.
    for (const WayHome::Popup& popup : WayHome::Walk(&Role())) TakeThePopup(popup);
    DataManager::Instance().SaveData();
    HomeActions::EndFrame();
}

NpcProxy* YardActions::Present(NPCType type) {
    NpcProxy* npc = DataManager::WorldProxy->GetNpc(type);
    return npc && npc->IsAvailable() ? npc : nullptr;
}

void YardActions::Sell(const std::vector<YardTrade::Line>& cart) {
    // Priced once, before the deal, and the same total serves both the deal and the purse. The
    // purse gets whole money, the fraction cut off: 12.9 pays 12.
    const float total = YardTrade::SaleTotal(cart);
    YardTrade::SellToGuard(Present(NPCType::Business), cart, total);
    DataManager::RoleProxy->ChangeMoney(static_cast<int32_t>(total));
    HomeActions::EndFrame();
}

void YardActions::Stake(const std::vector<YardTrade::Line>& cart) {
    if (NpcProxy* gambler = Present(NPCType::Gambler)) YardTrade::Stake(*gambler, cart);
    HomeActions::EndFrame();
}

void YardActions::Loan(int32_t money) {
    // What reaches the purse is the amount YardTrade::Loan returns, not the amount asked for. With
    // no warden present no money moves, yet the frame still ends.
    if (NpcProxy* warden = Present(NPCType::Boss)) DataManager::RoleProxy->ChangeMoney(YardTrade::Loan(*warden, money));
    HomeActions::EndFrame();
}

bool YardActions::TakeThiefBox() {
    NpcProxy* thief = Present(NPCType::Thief);
    if (!thief || thief->CurrentStatus() == YardTrade::ThiefTradedToday) return false;
    const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(thief->ExtraCount());
    // The price is looked at only once the payload is known to have one. Every refusal comes
    // before the trade and returns without ending a frame.
    if (!boxes.hasPrice || boxes.box1.empty() || !YardTrade::CanPayThief(boxes.priceId, boxes.priceCount)) return false;
    std::vector<int32_t> box;
    for (const NpcPayload::BoxCard& card : boxes.box1) box.push_back(card.id);
    YardTrade::TakeThiefBox(thief, box, boxes.priceId, boxes.priceCount);
    HomeActions::EndFrame();
    return true;
}
