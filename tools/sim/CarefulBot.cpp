#include "tools/sim/CarefulBot.h"

#include "game/data/DataManager.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"
#include "tools/sim/SimNeed.h"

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

}  // namespace

void CarefulBot::PlayDay() {
    for (int32_t action = 0; action < kActionsPerDay && RunGoesOn(); ++action) {
        if (Cure()) continue;
        bool shortOfCards = false;
        if (KeepNeedsUp(shortOfCards)) continue;
        if (shortOfCards && Draws(1)) continue;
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

bool CarefulBot::Draws(int32_t count) {
    if (CardDrawer::WarnsOfSanity(count)) return false;
    return HomeActions::Draw(count);
}
