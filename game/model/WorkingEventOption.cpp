/*
 * Handles one of the two choices of a work event, from its row text to the paid reward. The
 * constructor parses the cost and reward columns into name and amount entries, and every later
 * step looks those names up in two tables: kCosts for money and the needs, kCardPools for cards.
 * CostText, RewardText and LockReasons only read; Take checks LockReasons again before it changes
 * anything, then charges, pays, clears the character's event flag and saves.
 */
#include "game/model/WorkingEventOption.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/setting/WorkingEventSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/OrderedMap.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"

namespace {

RoleProxy& Role() { return *DataManager::RoleProxy; }

// The name is shared by the cost table and Take. Its data() can serve as a C string because it
// views a whole literal.
constexpr std::string_view kMoney = "信用点";

// One row ties a name in the event text to its display and to the role's value. The apply function
// adds a signed amount, so the same row serves costs, written as negative amounts, and rewards,
// written as positive ones.
struct CostKind {
    const char* name;
    const char* spriteTag;
    const char* reason;
    float (RoleProxy::*value)() const;
    void (*apply)(int32_t amount);
};

const std::array<CostKind, 5> kCosts = {{
    {kMoney.data(), "<sprite=4>", "信用点不足", &RoleProxy::Money, [](int32_t amount) { Role().ChangeMoney(amount); }},
    {"温度", "<sprite=0>", "温度不足", &RoleProxy::Temperture, [](int32_t amount) { Role().ChangeTemperature(amount); }},
    {"体力", "<sprite=1>", "体力不足", &RoleProxy::Food, [](int32_t amount) { Role().ChangeFood(amount); }},
    {"饮水", "<sprite=2>", "饮水不足", &RoleProxy::Water, [](int32_t amount) { Role().ChangeWater(amount); }},
    {"精神", "<sprite=3>", "精神不足", &RoleProxy::San, [](int32_t amount) { Role().ChangeSan(amount); }},
}};

// Null means that the name is neither money nor a need; callers then show the name itself or skip
// the charge.
const CostKind* FindCost(std::string_view name) {
    for (const CostKind& cost : kCosts)
        if (name == cost.name) return &cost;
    return nullptr;
}

// The cards a reward's card name stands for: every item of a type or a card class, or one item.
struct CardPool {
    const char* name;
    const char* itemType;  // or nullptr
    const char* classis;   // or nullptr
    int32_t itemId;        // 0 unless one item
};

// Names must match the event text exactly. Two names may lead to the same item, as the last two do
// with 114.
const std::array<CardPool, 21> kCardPools = {{
    {"饮水卡", "3", nullptr, 0},    {"食物卡", "2", nullptr, 0},  {"精神卡", "4", nullptr, 0},  {"温度卡", "6", nullptr, 0},
    {"SR卡", nullptr, "SR", 0},     {"R卡", nullptr, "R", 0},     {"A卡", nullptr, "A", 0},     {"压缩饼干", nullptr, nullptr, 102},
    {"沙拉", nullptr, nullptr, 103}, {"汉堡", nullptr, nullptr, 104}, {"矿泉水", nullptr, nullptr, 105}, {"奶茶", nullptr, nullptr, 106},
    {"冰可乐", nullptr, nullptr, 107}, {"薄荷糖", nullptr, nullptr, 108}, {"漫画书", nullptr, nullptr, 109},
    {"镇定剂", nullptr, nullptr, 110}, {"布洛芬", nullptr, nullptr, 111}, {"头孢", nullptr, nullptr, 112},
    {"安眠药", nullptr, nullptr, 113}, {"煤炭", nullptr, nullptr, 114}, {"煤炭卡", nullptr, nullptr, 114},
}};

const CardPool* FindCardPool(std::string_view name) {
    for (const CardPool& pool : kCardPools)
        if (name == pool.name) return &pool;
    return nullptr;
}

// A pool with an item id is that single card; otherwise the item list is searched by type or
// class. An item row lacking the compared column does not match.
std::vector<int32_t> Candidates(const CardPool& pool) {
    if (pool.itemId != 0) return {pool.itemId};
    std::vector<int32_t> ids;
    for (const ItemSetting& row : DataManager::Instance().itemList)
        if ((pool.itemType && row.itemType == pool.itemType) || (pool.classis && row.classis == pool.classis))
            ids.push_back(CommonUtil::ToInt32(row.id));
    return ids;
}

// Money of a reward: from half the amount to one and a half times it, that end excluded (both truncated).
int32_t MoneyReward(int32_t amount) {
    // Worked out in 64 bits because three times the amount may not fit in 32. An amount of 100
    // gives 50 to 149.
    const int64_t low = static_cast<int64_t>(amount) / 2, high = static_cast<int64_t>(amount) * 3 / 2;
    return GameRandom::Range(static_cast<int32_t>(low), static_cast<int32_t>(high));
}

void TrimLast(std::string& text, std::string_view tail) {
    if (text.ends_with(tail)) text.resize(text.size() - tail.size());
}

}  // namespace

// Option 1 reads the first pair of columns, any other number the second. A missing column gives an
// empty list.
WorkingEventOption::WorkingEventOption(const WorkingEventSetting& row, int32_t option)
    : npc_(Npc(row)),
      costs_(ParseList((option == 1 ? row.need1 : row.need2).value_or(""))),
      rewards_(ParseList((option == 1 ? row.reward1 : row.reward2).value_or(""))) {}

NPCType WorkingEventOption::Npc(const WorkingEventSetting& row) {
    return static_cast<NPCType>(CommonUtil::ToInt32(row.npcId.value_or("")));
}

// "体力$-5|精神$-3" gives two entries with the amounts -5 and -3. A piece without exactly two fields
// is logged and dropped, and the rest still count.
std::vector<WorkingEventOption::Entry> WorkingEventOption::ParseList(std::string_view list) {
    std::vector<Entry> entries;
    if (list.empty()) return entries;
    for (const std::string_view piece : GrammarText::Split(list, '|')) {
        const std::vector<std::string_view> fields = GrammarText::Split(piece, '$');
        if (fields.size() != 2) {
            eng::Log::Error("工作事件条目格式错误，已跳过：{}", piece);
            continue;
        }
        entries.push_back({std::string(fields[0]), CommonUtil::ToInt32(fields[1])});
    }
    return entries;
}

std::string WorkingEventOption::CostText() const {
    std::string text;
    for (const Entry& cost : costs_) {
        const CostKind* kind = FindCost(cost.name);
        text += (kind ? kind->spriteTag : cost.name) + std::to_string(cost.amount) + "\n";
    }
    TrimLast(text, "\n");
    return text;
}

std::string WorkingEventOption::RewardText() const {
    std::string text;
    for (const Entry& reward : rewards_) {
        const CostKind* kind = FindCost(reward.name);
        text += (kind ? std::string(kind->spriteTag) : reward.name) + "\n";
    }
    TrimLast(text, "\n");
    return text;
}

std::string WorkingEventOption::LockReasons() const {
    std::string reasons;
    for (const Entry& cost : costs_) {
        const CostKind* kind = FindCost(cost.name);
        // Having exactly the cost is not enough: a cost of -20 is locked at 20 and open at 20.5,
        // so paying it leaves something over. The amount's sign is dropped for the comparison.
        // Names outside the cost table never lock the option.
        if (kind && (Role().*kind->value)() <= std::abs(static_cast<float>(cost.amount)))
            reasons += std::string(kind->reason) + ",";
    }
    TrimLast(reasons, ",");
    return reasons;
}

// Returns the items gained as "id&count" pairs joined by "/", money included under MoneyId. No
// value means the option was refused and nothing changed; an empty text means it was taken but
// gave no cards or money.
std::optional<std::string> WorkingEventOption::Take() const {
    if (const std::string reasons = LockReasons(); !reasons.empty()) {
        eng::Log::Warn("工作事件的代价付不起：{}", reasons);
        return std::nullopt;
    }
    eng::Log::Info("扣除：");
    for (const Entry& cost : costs_) {
        if (const CostKind* kind = FindCost(cost.name)) kind->apply(cost.amount);
        eng::Log::Info("{} {}", cost.name, cost.amount);
    }
    eng::Log::Info("增加：");
    std::string items;
    for (const Entry& reward : rewards_) {
        // Money must be tested before the cost table, which also knows it: that branch would pay
        // the plain amount, without the random spread and without an entry in the result.
        if (reward.name == kMoney) {
            const int32_t money = MoneyReward(reward.amount);
            Role().ChangeMoney(money);
            items += std::to_string(MoneyId) + "&" + std::to_string(money) + "/";
        } else if (FindCardPool(reward.name)) {
            // The count varies by one either way: an amount of 3 gives 2 to 4 cards, and an amount
            // of 1 may give none.
            items += GetCard(reward.name, GameRandom::Range(reward.amount - 1, reward.amount + 2));
        } else if (const CostKind* need = FindCost(reward.name)) {
            // Needs are paid at the exact amount and do not appear in the returned items.
            need->apply(reward.amount);
        }
        eng::Log::Info("{} {}", reward.name, reward.amount);
    }
    // Flag 0 takes the event off the character. It is set before the save, so that the payment and
    // the finished event are stored together.
    if (NpcProxy* npc = DataManager::WorldProxy->GetNpc(npc_)) npc->SetIsHaveWorkingEvt(0);
    DataManager::Instance().SaveData();
    TrimLast(items, "/");
    return items;
}

// Draws cardCount cards with replacement, each candidate equally likely, and counts them per id
// before handing them out, so every id gets one AddItem and one entry. Five draws may give
// "105&3/106&2/"; the trailing slash lets Take append further rewards and is trimmed there.
std::string WorkingEventOption::GetCard(std::string_view cardType, int32_t cardCount) {
    const CardPool* pool = FindCardPool(cardType);
    const std::vector<int32_t> candidates = pool ? Candidates(*pool) : std::vector<int32_t>{};
    if (candidates.empty()) {
        // A count of 0 is a possible result of Take's draw, so an empty pool is an error only when
        // cards were really due.
        if (cardCount > 0) eng::Log::Error("工作事件奖励没有可发的卡：{}", cardType);
        return "";
    }
    OrderedMap<int32_t, int32_t> drawn;
    for (int32_t i = 0; i < cardCount; ++i) {
        const int32_t id = candidates[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(candidates.size())))];
        const int32_t* count = drawn.Find(id);
        drawn.Set(id, count ? *count + 1 : 1);
    }
    std::string entries;
    for (const auto& [id, count] : drawn) {
        Role().AddItem(id, count);
        entries += std::to_string(id) + "&" + std::to_string(count) + "/";
    }
    return entries;
}
