#pragma once
#include "engine/render/Sprite.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/OrderedMap.h"
#include "game/model/ItemUseEffect.h"
#include "game/model/UseEffectEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

struct InfluenceData;
struct ItemSetting;

// One item (card) of the run: its row, what influences changed of its draw weight, worth and use
// effects, its card pictures, and the prices read from its worth. Prices are computed in 32-bit
// floats on every read; they are whole numbers kept as floats.
class ItemProxy {
public:
    using SpritePtr = std::shared_ptr<const eng::Sprite>;

    // Takes the row of item `id` (the rule engine builds items only for ids that have one), its
    // pictures and the use effects of its row.
    explicit ItemProxy(int32_t id);

    int32_t id;
    const ItemSetting* config;
    SpritePtr icon;
    // Card frames by card class; the effect frames stay empty for items of item type 1, the border
    // for class "SSR".
    SpritePtr cardBG, cardEffectBG1, cardEffectBG2, cardDesBG, borderBG;
    // Keyed by effect type, a status effect by its status id; in insertion order.
    OrderedMap<int32_t, ItemUseEffect> effectDic;
    // Deltas written by influences, 0 in a new item.
    float drawProba = 0.f;
    float influWorth = 0.f;
    float weatherInfluWorth = 0.f;
    float switchProba = 0.f;
    float thiefProba = 0.f;

    // The row's numbers, converted once.
    int32_t ItemType() const { return rowItemType_; }
    float RowWorth() const { return rowWorth_; }

    // Row worth + both deltas + today's price-track offset.
    float ItemWorth() const;
    // Row worth + both deltas: the base of the newspaper's chart.
    float StockWorth() const;
    // What the guard pays: ItemWorth x 0.65, truncated.
    float SellPrice() const;
    // (row worth + influWorth) x 0.65, truncated: no weather, no price track.
    float OraginPrice() const;
    // The gang boss's price in cards of item 114: (ItemWorth - influWorth) / ItemWorth of item 114
    // x 1.1, rounded half to even, at least 1. When item 114 is worth 0 or less, or is missing, the
    // price is 1 (logged once per item).
    float BuyPrice() const;
    // The weights in card draws, the exchange pool and the thief's boxes: the row's plus the delta.
    float DrawProba() const;
    float SwitchProba() const;
    float ThiefProba() const;
    // Add to the deltas.
    void SetSwitchProba(float value) { switchProba += value; }
    void SetThiefProba(float value) { thiefProba += value; }

    // An item entry of an influence string, `count` times; a worth change goes to influWorth when
    // `isTalent`, else to weatherInfluWorth. Reversing undoes one application; an extra effect is
    // never reversed.
    void AddInfluence(const InfluenceData& influence, int32_t count, bool isTalent);
    void ReduceInfluence(const InfluenceData& influence, bool isTalent);

    // Adds a use-effect string (malformed entries are left out, one log line each).
    void AddUseEffect(CommonUtil::Text effect);
    void AddUseEffect(const std::vector<UseEffectEntry>& entries);
    // Reverses the need entries of a use-effect string on the effects the item has; money and
    // status entries stay as they are, an absent effect is not created.
    void ReduceUseEffect(CommonUtil::Text effect);
    void ReduceUseEffect(const std::vector<UseEffectEntry>& entries);

    // Uses `count` cards: every effect, in order, raises EventDef::ItemEffect [type, count x value]
    // and changes the role, until a need change ends the run (the rest is not applied). False,
    // with nothing changed, when the item has no use effect or the run has ended already.
    bool UseThisItem(int32_t count);

private:
    void LoadSprites();
    // A price from its unrounded amount: `floor` stands in (logged once) for an amount that is no
    // finite number.
    float Price(float amount, float floor, const char* what) const;
    // `floor`, logged the first time an item's price falls back to it.
    float Floor(float floor, const char* what) const;

    int32_t rowItemType_ = 0;
    float rowWorth_ = 0.f;
    float rowDrawProba_ = 0.f;
    float rowSwitchProba_ = 0.f;
    float rowThiefProba_ = 0.f;
    mutable bool priceFaultLogged_ = false;
};
