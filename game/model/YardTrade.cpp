/*
 * Commits each deal in one call: cards leave or enter the bag through the shared RoleProxy, while
 * the character's status, payload and favour are written on its NpcProxy. Stakes and loans also
 * raise counters on the saved role. The operations add no money themselves; the sums are left to
 * the caller.
 */
#include "game/model/YardTrade.h"

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

#include <algorithm>

namespace {

// The role model must already be loaded. The reference points into the saved data, so the counters
// raised by Stake and Loan are written straight to it.
ProtoBuf::RoleData& Role() { return *DataManager::GetRoleModel()->mutable_role(); }

}  // namespace

// An id without an item adds nothing. 2 cards at 30 and 1 at 15.5 give 75.5.
float YardTrade::SaleTotal(const std::vector<Line>& cart) {
    float total = 0.f;
    for (const Line& line : cart)
        if (const ItemProxy* item = DataManager::DymanicProxy->Item(line.id)) total += item->SellPrice() * static_cast<float>(line.count);
    return total;
}

void YardTrade::SellToGuard(NpcProxy* guard, const std::vector<Line>& cart, float total) {
    for (const Line& line : cart) DataManager::RoleProxy->RemoveItem(line.id, line.count);
    // Integer division drops the remainder: a total of 250 gives 2 favour, 99 gives none.
    if (guard) guard->ChangeLike(CommonUtil::ToInt32(total) / MoneyPerGuardFavour);
}

void YardTrade::Stake(NpcProxy& gambler, const std::vector<Line>& cart) {
    gambler.SetCurrentStatus(GamblerStakeHeld);
    std::string stake;
    int32_t lent = 0;
    for (const Line& line : cart) {
        // One id:count pair per line, each ended by a bar: 3 of card 12 and 1 of card 40 give
        // "12:3|40:1|".
        stake += std::to_string(line.id) + ":" + std::to_string(line.count) + "|";
        lent += line.count;
        DataManager::RoleProxy->RemoveItem(line.id, line.count);
    }
    gambler.SetExtraCount(stake);
    gambler.ChangeLike(lent);
    Role().set_totalgambeltimes(Role().totalgambeltimes() + 1);
}

int32_t YardTrade::Loan(NpcProxy& warden, int32_t money) {
    warden.SetCurrentStatus(LoanOpen);
    // A loan of 300 is stored as "3"; a remainder below LoanStep would vanish from the debt, hence
    // the whole hundreds.
    warden.SetExtraCount(std::to_string(money / LoanStep));
    Role().set_totalbosstimes(Role().totalbosstimes() + 1);
    return money;
}

// The price is taken whole: the bag's removal takes from the item's last entry only, so a price
// that the bag holds over several entries is taken entry by entry, the last first.
void YardTrade::TakeThiefBox(NpcProxy* thief, const std::vector<int32_t>& box, int32_t priceId, int32_t price) {
    if (thief) {
        thief->SetCurrentStatus(ThiefTradedToday);
        thief->SetExtraCount("");
        thief->ChangeLike(ThiefDealLike);
    }
    RoleProxy& role = *DataManager::RoleProxy;
    // The counts are a copy taken before any removal, so shrinking entries cannot disturb the
    // loop. With entries of 5 and 3 and a price of 6, 3 leave the last entry, then 3 the first.
    std::vector<int32_t> held = role.EntryCounts(priceId);
    int32_t due = price;
    for (auto count = held.rbegin(); count != held.rend() && due > 0; ++count) {
        const int32_t take = std::min(due, *count);
        if (take > 0) role.RemoveItem(priceId, take);
        due -= take;
    }
    for (const int32_t id : box) role.AddItem(id, 1);
}

bool YardTrade::CanPayThief(int32_t priceId, int32_t price) {
    const std::vector<int32_t> held = DataManager::RoleProxy->EntryCounts(priceId);
    return std::any_of(held.begin(), held.end(), [price](int32_t count) { return count >= price; });
}
