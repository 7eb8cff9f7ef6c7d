/*
 * Scores a hand of cards, draws the trader's answer to it and sometimes upgrades part of a hand.
 * TraderCards splits into a draw from one card class and a budgeted draw; both choose by switch
 * weight through WeightedPick, which is why a hand can come out short. Score and the budgeted draw
 * measure cards by the same Worth, so a score can be spent directly as a budget. Hypnotise works
 * on a finished hand and sends the cards it chooses through CardLevelUp. No state is kept between
 * calls; item data and role values are read afresh through DataManager.
 */
#include "game/model/SwitchTrade.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/SwitchNPCSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t kTwigs = 115, kCoal = 114;
constexpr int32_t kUpgradeChoices = 3;  // the first A cards a warmth card may become

const ItemProxy* Item(int32_t id) { return DataManager::DymanicProxy->Item(id); }

// An id without an item counts as worth 0, so it adds nothing to a score and takes nothing from a
// budget.
float Worth(int32_t id) {
    const ItemProxy* item = Item(id);
    return item ? item->ItemWorth() : 0.f;
}

int32_t TypeOf(int32_t id) {
    const ItemProxy* item = Item(id);
    return item ? item->ItemType() : 0;
}

// The class number is stored as text. An id without an item or a configuration gives 0, which is
// not above TopClass, so Hypnotise treats such a card as not upgradable.
int32_t ClassOf(int32_t id) {
    const ItemProxy* item = Item(id);
    return item && item->config ? CommonUtil::ToInt32(item->config->classisId.value_or("")) : 0;
}

int32_t IdOf(const ItemSetting& row) { return CommonUtil::ToInt32(row.id.value_or("")); }

int32_t WeightOf(const ItemSetting& row) { return CommonUtil::ToInt32(row.switchProba.value_or("")); }

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

// The first candidate whose running weight over the total reaches a draw; none for a total of 0
// or less (no draw is made then).
std::optional<size_t> WeightedPick(const std::vector<int32_t>& weights) {
    // Summed in 64 bits, so that a long list of large weights cannot overflow.
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    if (total <= 0) return std::nullopt;
    const float r = GameRandom::Value();
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // With weights 1 and 3 the running shares are 0.25 and 1: a draw of 0.2 takes the first
        // candidate, 0.7 the second. The last share is exactly 1, so a draw of at most 1 finds a
        // candidate before the loop ends.
        if (static_cast<float>(running) / static_cast<float>(total) >= r) return i;
    }
    return std::nullopt;
}

// The weights are built once and stay the same for all picks, so one card can come up several
// times. A class whose weights add up to 0 gives an empty hand.
std::vector<int32_t> SpecialCards(const std::string& cardClass) {
    const std::vector<const ItemSetting*> candidates = DataManager::Instance().ReturnSpecialListByScore(cardClass);
    std::vector<int32_t> weights;
    for (const ItemSetting* row : candidates) weights.push_back(WeightOf(*row));
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < SwitchTrade::Cards; ++k)
        if (const auto pick = WeightedPick(weights)) cards.push_back(IdOf(*candidates[*pick]));
    return cards;
}

// Each pick lowers the budget by the worth of the card drawn, so candidates and weights are
// rebuilt for every pick. With a score of 30 and a spread draw of -4 he starts at 26; a card worth
// 20 leaves 6, one worth 5 then leaves 1, and the next pick is made with 2.
std::vector<int32_t> OrdinaryCards(float score, ItemType needType, float addProba) {
    const int32_t bonus = CommonUtil::ToInt32(addProba);
    // The upper end of Range is excluded, hence the + 1 that lets +10 come up.
    float budget = score + static_cast<float>(GameRandom::Range(-SwitchTrade::BudgetSpread, SwitchTrade::BudgetSpread + 1));
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < SwitchTrade::Cards; ++k) {
        budget = std::max(budget, SwitchTrade::BudgetFloor);
        const std::vector<ItemSetting> candidates = DataManager::Instance().ReturnAvailableListByScore(budget);
        eng::Log::Info("可随机池数{}", candidates.size());
        std::vector<int32_t> weights;
        for (const ItemSetting& row : candidates)
            weights.push_back(WeightOf(row) + (TypeOf(IdOf(row)) == static_cast<int32_t>(needType) ? bonus : 0));
        const auto pick = WeightedPick(weights);
        // A failed pick uses up one of the four turns but leaves the budget as it is.
        if (!pick) continue;
        const int32_t id = IdOf(candidates[*pick]);
        eng::Log::Info("npc确定卡牌{}", id);
        cards.push_back(id);
        budget -= Worth(id);
    }
    return cards;
}

}  // namespace

float SwitchTrade::Score(const std::vector<int32_t>& cards) {
    float score = 0.f;
    for (const int32_t id : cards) score += Worth(id);
    return score;
}

std::vector<int32_t> SwitchTrade::TraderCards(const SwitchNPCSetting& trader, float score, ItemType needType,
                                              float addProba) {
    const std::string cardType = trader.cardType.value_or("");
    // Only the exact text "-1" means an ordinary trader. Any other value is used as the card
    // class, and then score, needType and addProba play no part.
    if (cardType != "-1") return SpecialCards(cardType);
    return OrdinaryCards(score, needType, addProba);
}

int32_t SwitchTrade::CardLevelUp(int32_t id) {
    int32_t upgraded = id;
    switch (static_cast<ItemType>(TypeOf(id))) {
        case ItemType::Food:
        case ItemType::Water:
        // Relies on the item table listing the better card of the same kind directly after this
        // one; nothing here checks that the next id exists. Hypnotise keeps top-class cards away
        // from this step.
        case ItemType::San: upgraded = id + 1; break;
        case ItemType::Temperature:
            upgraded = id == kTwigs ? kCoal
                                    : SettingConstant::AList[static_cast<size_t>(GameRandom::Range(0, kUpgradeChoices))];
            break;
        default: break;
    }
    eng::Log::Info("原物品id{}", id);
    eng::Log::Info("升级后物品id{}", upgraded);
    return upgraded;
}

std::optional<std::vector<int32_t>> SwitchTrade::Hypnotise(const SwitchNPCSetting& trader, const std::vector<int32_t>& cards) {
    // Job and immunity are tested before the draw, so no random number is used up when the trick
    // is impossible.
    if (DataManager::RoleProxy->CurJob().jobid() != HypnotistJob || trader.isSpecial.value_or("") == "1") return std::nullopt;
    if (GameRandom::Value() > Hidden(RoleHiddenValue::CuiMianRate)) return std::nullopt;
    eng::Log::Info("催眠师发动技能");
    std::vector<int32_t> result, upgradable;
    for (const int32_t id : cards) {
        // Lower class numbers are the better ones: class 2 and below stay as they are, class 3 can
        // still rise.
        if (ClassOf(id) > TopClass) {
            upgradable.push_back(id);
            continue;
        }
        eng::Log::Info("该物品无法再升级");
        result.push_back(id);
    }
    const int32_t count = CommonUtil::ToInt32(Hidden(RoleHiddenValue::CuiMianCount));
    // Stops at the count or when no candidate is left, whichever comes first. A drawn card leaves
    // the pool, so no card is upgraded twice; one whose type CardLevelUp does not change still
    // uses up a turn.
    for (int32_t done = 0; done < count && !upgradable.empty(); ++done) {
        const auto at = upgradable.begin() + GameRandom::Range(0, static_cast<int32_t>(upgradable.size()));
        eng::Log::Info("升级");
        // The card must be read before the erase below, which invalidates the iterator.
        result.push_back(CardLevelUp(*at));
        upgradable.erase(at);
    }
    result.insert(result.end(), upgradable.begin(), upgradable.end());
    return result;
}
