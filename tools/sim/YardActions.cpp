#include "tools/sim/YardActions.h"

#include "game/data/DataManager.h"
#include "game/model/NpcPayload.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/TripCost.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"

#include <cmath>

namespace {
// The way home's status, as the yard screen gives it.
constexpr const char* kFatigue = "劳累几率增加";

ProtoBuf::RoleData& Role() { return *DataManager::GetRoleModel()->mutable_role(); }
}  // namespace

bool YardActions::TripAffordable() {
    for (const TripCost& cost : TripCost::OfToday())
        if (cost.Need(Role()) <= std::fabs(cost.Amount())) return false;
    return !DataManager::WorldProxy->IsInBaoDong();
}

void YardActions::GoOut() {
    ProtoBuf::RoleData& role = Role();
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
    DataManager::RoleProxy->AddTempStatus(kFatigue);
    DataManager::Instance().SaveData();
    HomeActions::EndFrame();
}

NpcProxy* YardActions::Present(NPCType type) {
    NpcProxy* npc = DataManager::WorldProxy->GetNpc(type);
    return npc && npc->IsAvailable() ? npc : nullptr;
}

void YardActions::Sell(const std::vector<YardTrade::Line>& cart) {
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
    if (NpcProxy* warden = Present(NPCType::Boss)) DataManager::RoleProxy->ChangeMoney(YardTrade::Loan(*warden, money));
    HomeActions::EndFrame();
}

bool YardActions::TakeThiefBox() {
    NpcProxy* thief = Present(NPCType::Thief);
    if (!thief || thief->CurrentStatus() == YardTrade::ThiefTradedToday) return false;
    const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(thief->ExtraCount());
    if (!boxes.hasPrice || boxes.box1.empty() || !YardTrade::CanPayThief(boxes.priceId, boxes.priceCount)) return false;
    std::vector<int32_t> box;
    for (const NpcPayload::BoxCard& card : boxes.box1) box.push_back(card.id);
    YardTrade::TakeThiefBox(thief, box, boxes.priceId, boxes.priceCount);
    HomeActions::EndFrame();
    return true;
}
