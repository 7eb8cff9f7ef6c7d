/*
 * Offers a card draw as separate steps that the caller puts in order; the steps share the role's
 * save record and the Draw that StartDrawCard returns. Cost has to be read before CountDraw, which
 * uses up the free ten-draw, and RollFreeTenDraw belongs after it, or the new free mark would be
 * wiped. DrawAchievements also follows CountDraw, since it reads the day counters. StartDrawCard
 * builds a pool, picks from it by weight and puts the cards in the bag; sanity, totals and extra
 * copies are left to the other steps.
 */
#include "game/model/CardDrawer.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/WeightedPick.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t kSSRItemType = 1;
constexpr const char* kRClass = "R";
constexpr int32_t kSSRCountAchievementBase = 1011;  // + the SSR cards of a ten-draw, 2 to 10

// The grades (classisId) the cheat leaves out, by CheatCount 0 to 4.
constexpr std::array<std::array<bool, 7>, 5> kCheatLeftOut = {{
    {false, true, false, false, false, false, false},
    {false, true, false, false, false, false, true},
    {false, true, false, false, false, true, true},
    {false, true, false, false, true, true, true},
    {false, true, false, true, true, true, true},
}};

// One threshold on a day counter; tenDraws selects the ten-draw counter instead of the single-draw
// one.
struct DayCountAchievement {
    bool tenDraws;
    int32_t atLeast;
    AchieveType type;
};
constexpr std::array<DayCountAchievement, 4> kDayCountAchievements = {{
    {false, 100, AchieveType::单抽出奇迹},
    {true, 10, AchieveType::有钱人},
    {false, 500, AchieveType::也别一直抽咯},
    {true, 100, AchieveType::手真的不累吗},
}};

ProtoBuf::RoleData& Role() { return *DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role(); }
float RoleValue(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

// Collects the items that keep accepts, in itemDic's order. The pointers are borrowed from
// itemDic, so a pool must not outlive its entries.
template <typename Keep>
std::vector<const ItemProxy*> Items(Keep keep) {
    std::vector<const ItemProxy*> pool;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (keep(*item)) pool.push_back(item.get());
    return pool;
}

}  // namespace

int32_t CardDrawer::Cost(int32_t count) {
    if (count == TenDraw && DataManager::RoleProxy->IsNextTenDrawFree()) return 0;
    // Truncates first, then multiplies: a price of 150.8 makes a ten-draw cost 1500, not 1508.
    return CommonUtil::ToInt32(RoleValue(RoleHiddenValue::DrawCardCost)) * count;
}

bool CardDrawer::WarnsOfSanity(int32_t count) {
    const float loss = RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValue) * static_cast<float>(count);
    // The same comparison decides in SanityEffect whether sanity drops to 0. A value of -3 for one
    // card warns at sanity 3 or below.
    return DataManager::RoleProxy->San() <= std::fabs(loss);
}

// Counts draws, not cards, so a ten-draw adds 1 to its own counter. The record is saved here,
// before any card is dealt.
void CardDrawer::CountDraw(int32_t count) {
    if (count == TenDraw) {
        Role().set_perdaytendrawtimes(Role().perdaytendrawtimes() + 1);
        DataManager::RoleProxy->SetIsNextTenDrawFree(false);
    } else {
        Role().set_perdayonedrawtimes(Role().perdayonedrawtimes() + 1);
    }
    DataManager::Instance().SaveData();
}

CardDrawer::Draw CardDrawer::StartDrawCard(int32_t count) {
    Draw draw;
    RoleProxy& role = *DataManager::RoleProxy;
    // The roll comes last in the condition, so a random number is used only for a ten-draw by the
    // cheating job.
    if (role.CurJob().jobid() == CheatJob && count == TenDraw && GameRandom::Value() <= RoleValue(RoleHiddenValue::CheatRate)) {
        draw.isCheatSuceess = true;
        const std::vector<const ItemProxy*> pool = CheatPool();
        // Pick falls back to the last item with a positive weight, so null here means that the
        // pool is empty or has no such item.
        const ItemProxy* card = Pick(pool, TotalWeight(pool));
        if (!card) {
            eng::Log::Error("欺诈师牌库为空，请检查！");
            return draw;
        }
        eng::Log::Info("欺诈师技能发动，物品{}", card->id);
        draw.cardList.assign(TenDraw, card->id);
        role.AddItem(card->id, TenDraw);
        // Returns before the SSR bookkeeping: isSSR and fateCount are not touched for a cheated
        // draw, whichever card it dealt.
        return draw;
    }
    // Pool and total are built once for all picks. Cards are not removed, so the same one can be
    // dealt repeatedly, while each Pick makes its own roll.
    const std::vector<const ItemProxy*> pool = NormalPool();
    const float total = TotalWeight(pool);
    for (int32_t i = 0; i < count; ++i) {
        const ItemProxy* card = Pick(pool, total);
        if (!card) continue;
        draw.cardList.push_back(card->id);
        if (card->ItemType() == kSSRItemType) {
            draw.isSSR = true;
            draw.fateCount += FatePerSSR;
        }
    }
    // The bag is filled after the last pick, one copy per entry, so a card dealt twice is added
    // twice.
    for (int32_t id : draw.cardList) role.AddItem(id, 1);
    return draw;
}

void CardDrawer::DrawAchievements(int32_t count, int32_t ssrCount) {
    PlayerProxy& player = *DataManager::PlayerProxy;
    if (count == 1 && ssrCount == 1) player.GetAchievement(AchieveType::嚯, true);
    // The bounds keep the cast within the achievements meant for ten-draws: 3 SSR cards give 1014,
    // while 0 or 1 give nothing.
    if (count == TenDraw && ssrCount >= 2 && ssrCount <= TenDraw)
        player.GetAchievement(static_cast<AchieveType>(kSSRCountAchievementBase + ssrCount), true);
    // Each row is tested on its own, so 500 single draws in a day report both the 100 and the 500
    // achievement.
    for (const DayCountAchievement& rung : kDayCountAchievements) {
        const int32_t draws = rung.tenDraws ? Role().perdaytendrawtimes() : Role().perdayonedrawtimes();
        if (draws >= rung.atLeast) player.GetAchievement(rung.type, true);
    }
}

// Applies the sanity change and returns the amount to report. The result is 0 when the roll
// misses, and also when the loss empties sanity.
int32_t CardDrawer::SanityEffect(int32_t count, const Draw& draw) {
    RoleProxy& role = *DataManager::RoleProxy;
    const float r = GameRandom::Value();
    if (draw.isSSR) {
        // With a probability of 0.25, a roll of 0.25 still brings the gain and 0.26 does not.
        if (r > RoleValue(RoleHiddenValue::GetSSRToAddSanValueProba)) return 0;
        const float gain = RoleValue(RoleHiddenValue::GetSSRToAddSanValue);
        role.ChangeSan(gain * static_cast<float>(draw.SSRCount()));
        return CommonUtil::ToInt32(gain) * draw.SSRCount();
    }
    if (r > RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValueProba)) return 0;
    const float loss = RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValue);
    const float change = loss * static_cast<float>(count);
    // Equality counts as running out: at sanity 10, a loss of -1 for ten cards sets 0 and returns
    // 0, while at sanity 11 it returns -10. The direct write bypasses ChangeSan, so this branch
    // saves the record itself.
    if (role.San() <= std::abs(change)) {
        Role().mutable_san()->set_value(0);
        DataManager::Instance().SaveData();
        return 0;
    }
    role.ChangeSan(change);
    return count * CommonUtil::ToInt32(loss);
}

// Adds one more copy of each dealt card on top of those StartDrawCard already gave; after a
// cheated draw the ten copies become twenty.
void CardDrawer::DoubleCards(const Draw& draw) {
    for (int32_t id : draw.cardList) DataManager::RoleProxy->AddItem(id, 1);
}

// Adds to the running totals on every call, so it must run once per draw. One save covers both
// changes.
void CardDrawer::CountTotals(int32_t count, int32_t ssrCount) {
    Role().set_totalssr(Role().totalssr() + ssrCount);
    Role().set_totaldrawcardtime(Role().totaldrawcardtime() + count);
    DataManager::Instance().SaveData();
}

// Only answers the question; adding the card is left to the caller.
bool CardDrawer::IsExtraCardDue(int32_t count) { return count == TenDraw && RoleValue(RoleHiddenValue::IsExtraCard) == 1.f; }

void CardDrawer::RollFreeTenDraw(int32_t count) {
    // Leaves before the roll, so a draw that cannot win the free ten-draw uses no random number. A
    // losing roll leaves the mark as it is.
    if (count != TenDraw || RoleValue(RoleHiddenValue::IsCanBaiPiao) != 1.f) return;
    if (GameRandom::Value() <= FreeTenDrawChance) DataManager::RoleProxy->SetIsNextTenDrawFree(true);
}

std::vector<const ItemProxy*> CardDrawer::NormalPool() {
    const bool withoutR = DataManager::DymanicProxy->ReturnWorldHiddenValueByType(WorldHiddenValue::DisappearR) == 1.f;
    if (!withoutR) return Items([](const ItemProxy&) { return true; });
    // An item without a config or a classis counts as not being R and stays in the pool.
    return Items([](const ItemProxy& item) { return !item.config || item.config->classis.value_or("") != kRClass; });
}

std::vector<const ItemProxy*> CardDrawer::CheatPool() {
    const float cheatCount = RoleValue(RoleHiddenValue::CheatCount);
    for (size_t row = 0; row < kCheatLeftOut.size(); ++row) {
        // Compares as floats, so only the whole values 0 to 4 find a row. A value such as 2.5 or 7
        // matches none and falls through to the full list below.
        if (cheatCount != static_cast<float>(row)) continue;
        return Items([&leftOut = kCheatLeftOut[row]](const ItemProxy& item) {
            const int32_t grade = item.config ? CommonUtil::ToInt32(item.config->classisId) : 0;
            // Tests the range before indexing, so a grade outside 0 to 6 stays in. An item without
            // a config gets grade 0, which no row leaves out. For CheatCount 2 the row removes
            // grades 1, 5 and 6.
            return !(grade >= 0 && static_cast<size_t>(grade) < leftOut.size() && leftOut[static_cast<size_t>(grade)]);
        });
    }
    return Items([](const ItemProxy&) { return true; });
}

// The sum has to come from the same pool that is handed to Pick, whose shares are measured against
// it.
float CardDrawer::TotalWeight(const std::vector<const ItemProxy*>& pool) {
    float total = 0.f;
    for (const ItemProxy* item : pool) total += item->DrawProba();
    return total;
}

const ItemProxy* CardDrawer::Pick(const std::vector<const ItemProxy*>& pool, float total) {
    std::vector<float> weights;
    weights.reserve(pool.size());
    // Filled in pool order, so an index into weights is also an index into pool.
    for (const ItemProxy* item : pool) weights.push_back(item->DrawProba());
    const float r = GameRandom::Value();
    if (const auto picked = WeightedPick::ByShares(weights, total, r)) return pool[*picked];
    // Reached when the shares fall short of the roll. Weights 3, 2, 0 give the second item; an
    // empty pool skips the loop and gives null.
    for (size_t i = pool.size(); i-- > 0;)
        if (weights[i] > 0.f) return pool[i];
    return nullptr;
}
