/*
 * Models one item as fixed numbers from its table row plus deltas that influences change, and adds
 * the two whenever a worth, price or weight is asked for. The constructor reads the row, loads the
 * pictures and enters the row's own effect through the same code later influences use. Worth has
 * separate lasting and weather deltas, with the news offset added only on reading. Using the item
 * walks its gathered effects, announces each one and applies it to the role until the effects or
 * the run end.
 */
#include "game/model/ItemProxy.h"

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemInfluenceValue.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/PathConstant.h"
#include "game/model/DymanicProxy.h"
#include "game/model/InfluenceData.h"
#include "game/model/PictureLoader.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kSellShare = 0.65f;   // the guard pays this share of the worth
constexpr float kBuyMarkup = 1.1f;    // the gang boss asks this much over the worth
constexpr int32_t kPriceItem = 114;   // the gang boss counts his prices in cards of this item
constexpr int32_t kSSRItemType = 1;   // its cards have no effect frames
constexpr const char* kSSRClass = "SSR";  // its cards have no border

// count x value within 32 bits.
int32_t Times(int32_t count, int32_t value) {
    // The product is formed in 64 bits because it can exceed 32 before the clamp: 100000 x 30000
    // is 3000000000 and comes back as 2147483647.
    const int64_t product = static_cast<int64_t>(count) * value;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds `amount` to a worth delta `times` times; a sum that would not be finite is left out (logged).
void AddWorth(float& delta, float amount, int32_t times) {
    for (int32_t i = 0; i < times; ++i) {
        // The sum is tested before it is stored, so the delta stays finite. On failure the
        // remaining repeats are dropped, while additions already made stay. A count of 0 or less
        // adds nothing.
        const float next = delta + amount;
        if (!std::isfinite(next)) {
            eng::Log::Error("物品价值超出范围，数值不变：{}", amount);
            return;
        }
        delta = next;
    }
}

// The entries of a use-effect string; each malformed one is left out with one log line.
std::vector<UseEffectEntry> ReadUseEffect(CommonUtil::Text effect) {
    std::vector<std::string> problems;
    std::vector<UseEffectEntry> entries = UseEffectEntry::Parse(effect.View(), &problems);
    for (const std::string& problem : problems) eng::Log::Error("使用效果格式错误：{}", problem);
    return entries;
}

}  // namespace

// Without a row the object still exists, but it gets no row numbers, pictures or effects.
ItemProxy::ItemProxy(int32_t id) : id(id), config(DataManager::ReturnSettingByid<ItemSetting>(id)) {
    if (!config) return;
    rowItemType_ = CommonUtil::ToInt32(config->itemType);
    rowWorth_ = CommonUtil::ToFloat(config->worth);
    rowDrawProba_ = CommonUtil::ToFloat(config->drawProba);
    rowSwitchProba_ = CommonUtil::ToFloat(config->switchProba);
    rowThiefProba_ = CommonUtil::ToFloat(config->thiefProba);
    // This must follow the reading of rowItemType_, which decides whether the effect frames are
    // loaded.
    LoadSprites();
    AddUseEffect(config->effect);
}

// Needs `config` to be set. The two exceptions are decided by different columns: the effect frames
// by the item type number, the border by the class text.
void ItemProxy::LoadSprites() {
    const std::string cardClass = config->classis.value_or("");
    icon = PictureLoader::FromBundle(PathConstant::ItemIconPath, "item_" + config->id.value_or(""));
    auto frame = [&](const char* prefix) { return PictureLoader::FromBundle(PathConstant::CommonUIPicPath, prefix + cardClass); };
    cardBG = frame("bg_kapai_");
    if (rowItemType_ != kSSRItemType) {
        cardEffectBG1 = frame("bg_kapai_tiao1_");
        cardEffectBG2 = frame("bg_kapai_tiao2_");
    }
    cardDesBG = frame("bg_kapai_miaoshu_");
    if (cardClass != kSSRClass) borderBG = frame("img_kapai_border_");
}

// The news offset is fetched on each call and not stored, so prices follow the news without an
// update step. Before a WorldProxy exists it counts as 0.
float ItemProxy::ItemWorth() const {
    const float offset = DataManager::WorldProxy ? DataManager::WorldProxy->GetNewsInfluence(id) : 0.f;
    return StockWorth() + offset;
}

float ItemProxy::StockWorth() const { return rowWorth_ + influWorth + weatherInfluWorth; }

// The fraction is cut off, not rounded: a worth of 10 gives 6.5 and sells for 6.
float ItemProxy::SellPrice() const { return Price(std::trunc(ItemWorth() * kSellShare), 0.f, "出售价"); }

// Leaves out both the weather delta and the news, so comparing it with SellPrice shows what those
// two do to the price.
float ItemProxy::OraginPrice() const { return Price(std::trunc((rowWorth_ + influWorth) * kSellShare), 0.f, "原价"); }

float ItemProxy::BuyPrice() const {
    const ItemProxy* priceItem = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(kPriceItem) : nullptr;
    const float unit = priceItem ? priceItem->ItemWorth() : 0.f;
    // Written as a negation so that a worth that is not a number is caught along with 0 and
    // negative ones; the division below needs a positive unit.
    if (!(unit > 0.f)) return Floor(1.f, "收购价（物品114的价值不大于0）");
    // The lasting delta is taken out, so talents do not move this price, while weather and news
    // do. With a unit of 10, a remaining worth of 60 gives 6.6 and costs 7 cards; a worth of 2
    // gives 0.22, rounds to 0 and is raised to 1 below.
    const float price = Price(std::nearbyint((ItemWorth() - influWorth) / unit * kBuyMarkup), 1.f, "收购价");
    return std::max(price, 1.f);
}

// The floor replaces only an amount that is not finite; a finite amount below it passes unchanged,
// so BuyPrice applies its minimum separately.
float ItemProxy::Price(float amount, float floor, const char* what) const {
    return std::isfinite(amount) ? amount : Floor(floor, what);
}

float ItemProxy::Floor(float floor, const char* what) const {
    // One flag serves all the prices of this object, so an item logs its first fault only, however
    // often its prices are read. Rebuilding the items starts the flag afresh.
    if (!priceFaultLogged_) eng::Log::Error("物品{}的{}无法计算，按{}计", id, what, floor);
    priceFaultLogged_ = true;
    return floor;
}

float ItemProxy::DrawProba() const { return rowDrawProba_ + drawProba; }

float ItemProxy::SwitchProba() const { return rowSwitchProba_ + switchProba; }

float ItemProxy::ThiefProba() const { return rowThiefProba_ + thiefProba; }

void ItemProxy::AddInfluence(const InfluenceData& influence, int32_t count, bool isTalent) {
    switch (static_cast<ItemInfluenceValue>(influence.targetProp)) {
        // The operation works on the delta alone, not on the row's weight, which DrawProba adds
        // afterwards.
        case ItemInfluenceValue::DrawProba: influence.operation.Apply(drawProba, count); break;
        case ItemInfluenceValue::ItemWorth:
            AddWorth(isTalent ? influWorth : weatherInfluWorth, influence.number.value_or(0.f), count);
            break;
        case ItemInfluenceValue::UseEffect:
        case ItemInfluenceValue::ExtraEffect:
            for (int32_t i = 0; i < count; ++i) AddUseEffect(influence.useEffect);
            break;
    }
}

void ItemProxy::ReduceInfluence(const InfluenceData& influence, bool isTalent) {
    switch (static_cast<ItemInfluenceValue>(influence.targetProp)) {
        case ItemInfluenceValue::DrawProba: influence.operation.Reverse(drawProba); break;
        case ItemInfluenceValue::ItemWorth:
            // Adding the negated number once undoes one application, and `isTalent` must select
            // the same delta as when it was added.
            AddWorth(isTalent ? influWorth : weatherInfluWorth, -influence.number.value_or(0.f), 1);
            break;
        case ItemInfluenceValue::UseEffect: ReduceUseEffect(influence.useEffect); break;
        case ItemInfluenceValue::ExtraEffect: break;  // never reversed
    }
}

void ItemProxy::AddUseEffect(CommonUtil::Text effect) {
    if (!effect.Empty()) AddUseEffect(ReadUseEffect(effect));
}

void ItemProxy::AddUseEffect(const std::vector<UseEffectEntry>& entries) {
    for (const UseEffectEntry& entry : entries) {
        if (entry.type == UseEffectEntry::kStatus) {
            // a later entry for the same status replaces the earlier one
            effectDic.Set(entry.statusId, {entry.type, entry.statusId, entry.count});
            continue;
        }
        const ItemUseEffect* held = effectDic.Find(entry.type);
        // An effect type not held yet starts from 0 and still goes through the operation, unlike a
        // hidden value, whose first entry is taken as a plain number.
        ItemUseEffect effect = held ? *held : ItemUseEffect{entry.type, entry.type, 0};
        entry.operation.Apply(effect.value);
        effectDic.Set(entry.type, effect);
    }
}

void ItemProxy::ReduceUseEffect(CommonUtil::Text effect) {
    if (!effect.Empty()) ReduceUseEffect(ReadUseEffect(effect));
}

void ItemProxy::ReduceUseEffect(const std::vector<UseEffectEntry>& entries) {
    for (const UseEffectEntry& entry : entries) {
        // money and status entries are not reversed
        if (entry.type == static_cast<int32_t>(ItemUseEffectType::MNY) || entry.type == UseEffectEntry::kStatus) continue;
        const ItemUseEffect* held = effectDic.Find(entry.type);
        if (!held) continue;
        ItemUseEffect effect = *held;
        entry.operation.Reverse(effect.value);
        // The effect stays in the dictionary even when its value returns to 0, so a later use
        // still announces it, with an amount of 0.
        effectDic.Set(entry.type, effect);
    }
}

// False means nothing was applied: no effects, or the run is already over. True is also returned
// when the run ended partway and the remaining effects were skipped.
bool ItemProxy::UseThisItem(int32_t count) {
    if (effectDic.empty() || DataManager::Instance().RefusedAfterRunEnd("UseThisItem")) return false;
    // A status given below may change this item's effects; the use applies those it started with.
    // A need that reaches 0 ends the run and may rebuild the items, this one included: the use
    // stops there, and reads only its own copies until then.
    const OrderedMap<int32_t, ItemUseEffect> effects = effectDic;
    RoleProxy& role = *DataManager::RoleProxy;
    for (const auto& [key, effect] : effects) {
        const auto type = static_cast<ItemUseEffectType>(effect.type);
        // Using 2 items with an effect of -5 applies -10 in a single change, so the role's need is
        // altered once and not per item.
        const int32_t amount = Times(count, effect.value);
        EventCenter::Call(EventDef::ItemEffect, eng::Args{type, amount});
        bool ended = false;
        switch (type) {
            case ItemUseEffectType::Temperatrue: ended = role.ChangeTemperature(static_cast<float>(amount)); break;
            case ItemUseEffectType::Food: ended = role.ChangeFood(static_cast<float>(amount)); break;
            case ItemUseEffectType::Water: ended = role.ChangeWater(static_cast<float>(amount)); break;
            case ItemUseEffectType::San: ended = role.ChangeSan(static_cast<float>(amount)); break;
            case ItemUseEffectType::MNY: role.ChangeMoney(amount); break;
            case ItemUseEffectType::Status:
                // For a status only the sign of the value matters: above 0 the status is given
                // once per item used, otherwise it is removed once per item. A status id without a
                // row gives nothing.
                if (effect.value > 0) {
                    if (const RoleStatusSetting* status = DataManager::ReturnSettingByid<RoleStatusSetting>(effect.targetId))
                        for (int32_t i = 0; i < count; ++i) role.AddTempStatus(*status);
                } else {
                    for (int32_t i = 0; i < count; ++i) role.RemoveTempStatus(effect.targetId);
                }
                break;
        }
        // The breaks inside the switch leave only the switch, hence the flag. Past this point no
        // member may be read, since this object may be gone.
        if (ended) break;
    }
    return true;
}
