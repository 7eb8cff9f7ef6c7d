#include "tools/sim/CarefulBot.h"

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameModelType.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/market/TempDataManager.h"
#include "game/model/CardDrawer.h"
#include "game/model/NpcProxy.h"
#include "game/model/TripCost.h"
#include "game/model/WorldProxy.h"
#include "game/model/YardTrade.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"
#include "tools/sim/SimNeed.h"
#include "tools/sim/YardActions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTenDraw = 10;
constexpr int32_t kSSRItem = 101;
// More actions than any day takes: a day whose bag and money never run out still ends.
constexpr int32_t kActionsPerDay = 2000;

bool RunGoesOn() { return !DataManager::Instance().IsRunEnded(); }

bool Holds(int32_t statusId) {
    const auto& statuses = DataManager::Instance().saveData()->rolemodel().role().roletempstatuslist();
    return std::any_of(statuses.begin(), statuses.end(), [statusId](const ProtoBuf::StatusData& s) { return s.id() == statusId; });
}

// No need would reach 0 by the losses of `count` cards.
bool Harmless(const ItemProxy& item, int32_t count = 1) {
    for (const SimNeed& need : SimNeed::All()) {
        const int32_t change = need.EffectOf(item, count);
        if (change < 0 && need.Value() <= static_cast<float>(-change)) return false;
    }
    return true;
}

int32_t HeldCount(int32_t id) {
    int32_t held = 0;
    for (const ProtoBuf::ItemData& entry : HomeActions::Bag())
        if (entry.id() == id) held += entry.itemcount();
    return held;
}

// The cards of the item that lift the need above its line tonight, at most those held and
// never so many that their losses empty a need: the batch the bag's batch use takes at once.
int32_t BatchFor(const SimNeed& need, const ItemProxy& card) {
    const float shortBy = need.BaseLine() - (need.Value() + need.TonightsChange());
    const int32_t wanted = static_cast<int32_t>(std::floor(shortBy / static_cast<float>(need.EffectOf(card)))) + 1;
    int32_t count = std::clamp(wanted, 1, std::max(HeldCount(card.id), 1));
    while (count > 1 && !Harmless(card, count)) --count;
    return count;
}

// The smallest sale worth a trip: below it the deal's favour is lost to rounding.
constexpr float kSmallestDeal = 200.f;
// Cards of each kind kept at home for the needs; the rest is sold.
constexpr int32_t kKept = 3;
constexpr int32_t kGamblerIdle = 0;
// The thief's favour from which his route's money is kept.
constexpr int32_t kThiefSaves = 70;

GameModelType Mode() { return static_cast<GameModelType>(CommonUtil::ToInt32(DataManager::RoleProxy->GameModel())); }
bool InNormalMode() { return Mode() == GameModelType::普通模式; }
bool InHardMode() { return Mode() == GameModelType::困难模式; }

bool IsCure(const ItemProxy& item) {
    return std::any_of(item.effectDic.begin(), item.effectDic.end(), [](const auto& entry) {
        return entry.second.type == static_cast<int32_t>(ItemUseEffectType::Status) && entry.second.value <= 0;
    });
}

// What the guard's shelves offer beyond the cards kept: kKept of each kind (one of each cure).
std::vector<YardTrade::Line> SurplusCards() {
    TempDataManager& scratch = TempDataManager::Instance();
    scratch.InitialBusinessPanelTempBag();
    std::vector<YardTrade::Line> cart;
    for (const TempItemPtr& stack : scratch.businessPanelTempBagList) {
        const ItemProxy* item = DataManager::DymanicProxy->Item(stack->id);
        if (!item || stack->id == kSSRItem) continue;
        const int32_t keep = IsCure(*item) ? 1 : kKept;
        const int32_t held = HeldCount(stack->id);
        if (held > keep) cart.push_back({stack->id, held - keep});
    }
    return cart;
}

// The gambler's stake: up to ten of the cheapest cards he takes beyond those kept, while he
// holds none.
std::vector<YardTrade::Line> StakeOf() {
    const NpcProxy* gambler = YardActions::Present(NPCType::Gambler);
    if (!gambler || gambler->CurrentStatus() != kGamblerIdle) return {};
    TempDataManager& scratch = TempDataManager::Instance();
    scratch.InitialGambelPanelTempBag();
    std::vector<YardTrade::Line> stake;
    int32_t left = YardTrade::MaxStake;
    for (const TempItemPtr& stack : scratch.gambelPanelTempBagList) {
        const ItemProxy* item = DataManager::DymanicProxy->Item(stack->id);
        if (!item || stack->id == kSSRItem || IsCure(*item)) continue;
        const int32_t spare = std::min(HeldCount(stack->id) - kKept, left);
        if (spare <= 0) continue;
        stake.push_back({stack->id, spare});
        left -= spare;
        if (left == 0) break;
    }
    return stake;
}

int32_t LastSSRCount() {
    const std::vector<int32_t> ssr = DataManager::RoleProxy->EntryCounts(kSSRItem);
    return ssr.empty() ? 0 : ssr.back();
}

int32_t NeedSSR() {
    return CommonUtil::ToInt32(DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::NeedSSRCount));
}

// The loan in SSR cards of debt that the bag's last SSR entry already covers (at most the
// warden's largest loan); 0 while a loan is open.
int32_t LoanWithin() {
    const NpcProxy* warden = YardActions::Present(NPCType::Boss);
    if (!warden || warden->CurrentStatus() == YardTrade::LoanOpen) return 0;
    return std::min(LastSSRCount(), YardTrade::MaxLoan / YardTrade::LoanStep);
}

// The weather's charges of the trip leave every need they take from above its base line after
// tonight's cost.
bool TripIsSafe() {
    if (!YardActions::TripAffordable()) return false;
    for (const TripCost& cost : TripCost::OfToday()) {
        const SimNeed& need = SimNeed::All()[cost.isSan ? 2 : 3];
        if (need.Value() + need.TonightsChange() + cost.Amount() <= need.BaseLine()) return false;
    }
    return true;
}

}  // namespace

CarefulBot::Plan CarefulBot::PlanOf(uint32_t seed) {
    switch (seed % 4) {
        case 1: return Plan::Thief;
        case 2: return Plan::Warden;
        default: return Plan::SSRCards;
    }
}

void CarefulBot::PlayDay() {
    PlayAtHome();
    if (RunGoesOn() && VisitYard()) PlayAtHome();
}

void CarefulBot::PlayAtHome() {
    for (int32_t action = 0; action < kActionsPerDay && RunGoesOn(); ++action) {
        if (Cure()) continue;
        bool shortOfCards = false;
        if (KeepNeedsUp(shortOfCards)) continue;
        if (shortOfCards && HomeActions::Draw(1)) continue;
        if (shortOfCards) return;  // nothing left to try: the night may be the last
        if (Draws(kTenDraw) || Draws(1)) continue;
        return;
    }
}

bool CarefulBot::Cure() {
    for (const ProtoBuf::ItemData& entry : HomeActions::Bag()) {
        const ItemProxy* item = DataManager::DymanicProxy->Item(entry.id());
        if (!item || entry.itemcount() <= 0 || !Harmless(*item)) continue;
        for (const auto& [key, use] : item->effectDic)
            if (use.type == static_cast<int32_t>(ItemUseEffectType::Status) && use.value <= 0 && Holds(use.targetId))
                return HomeActions::UseCard(entry.id(), 1);
    }
    return false;
}

bool CarefulBot::KeepNeedsUp(bool& shortOfCards) {
    for (const SimNeed& need : SimNeed::All()) {
        if (need.Value() + need.TonightsChange() > need.BaseLine()) continue;
        const ItemProxy* card = CheapestFor(need);
        if (!card) {
            shortOfCards = true;
            continue;
        }
        return HomeActions::UseCard(card->id, BatchFor(need, *card));
    }
    return false;
}

const ItemProxy* CarefulBot::CheapestFor(const SimNeed& need) {
    const ItemProxy* cheapest = nullptr;
    for (const ProtoBuf::ItemData& entry : HomeActions::Bag()) {
        const ItemProxy* item = DataManager::DymanicProxy->Item(entry.id());
        if (!item || entry.id() == kSSRItem || entry.itemcount() <= 0 || need.EffectOf(*item) <= 0 || !Harmless(*item)) continue;
        if (!cheapest || item->ItemWorth() < cheapest->ItemWorth()) cheapest = item;
    }
    return cheapest;
}

bool CarefulBot::Draws(int32_t count) const {
    if (CardDrawer::WarnsOfSanity(count)) return false;
    if (DataManager::RoleProxy->Money() - static_cast<float>(CardDrawer::Cost(count)) < Reserve()) return false;
    if (CurrentPlan() == Plan::Thief && LastSSRCount() + 1 >= NeedSSR()) return false;  // his route, not the release
    return HomeActions::Draw(count);
}

CarefulBot::Plan CarefulBot::CurrentPlan() const { return InNormalMode() ? plan_ : Plan::SSRCards; }

float CarefulBot::Reserve() const {
    if (CurrentPlan() != Plan::Thief) return 0.f;
    const NpcProxy* thief = DataManager::WorldProxy->GetNpc(NPCType::Thief);
    const bool nearTheRoute = DataManager::RoleProxy->EndStatus() == RoleProxy::ThiefRoute || (thief && thief->Like() >= kThiefSaves);
    return nearTheRoute ? RoleProxy::ThiefRouteMoney : 0.f;
}

bool CarefulBot::VisitYard() {
    const bool guard = YardActions::Present(NPCType::Business) && YardTrade::SaleTotal(SurplusCards()) >= kSmallestDeal;
    const bool thief = CurrentPlan() == Plan::Thief && YardActions::Present(NPCType::Thief);
    const bool warden = CurrentPlan() != Plan::SSRCards && YardActions::Present(NPCType::Boss) && LoanWithin() > 0;
    const bool gambler = InHardMode() && YardActions::Present(NPCType::Gambler) && !StakeOf().empty();
    // A route's trade is worth the weather's full bite; a sale or a stake only a safe trip.
    const bool forTheRoute = thief || warden;
    if (!(guard || thief || warden || gambler) || !(forTheRoute ? YardActions::TripAffordable() : TripIsSafe())) return false;
    YardActions::GoOut();
    if (thief) YardActions::TakeThiefBox();
    if (warden) BorrowFromWarden();
    if (gambler) StakeWithGambler();
    if (guard) SellToGuard();
    YardActions::ComeHome();
    return true;
}

void CarefulBot::SellToGuard() {
    const std::vector<YardTrade::Line> cart = SurplusCards();
    if (YardTrade::SaleTotal(cart) >= kSmallestDeal) YardActions::Sell(cart);
}

void CarefulBot::StakeWithGambler() {
    const std::vector<YardTrade::Line> stake = StakeOf();
    if (!stake.empty()) YardActions::Stake(stake);
}

void CarefulBot::BorrowFromWarden() {
    if (const int32_t cards = LoanWithin(); cards > 0) YardActions::Loan(cards * YardTrade::LoanStep);
}
