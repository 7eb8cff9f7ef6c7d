/*
 * Turns the influence string of an upgrade row into display text, reading the card but not
 * changing it. Text parses the string, picks a formatter by the property of each entry and appends
 * the results with no separator. The formatters share no state.
 */
#include "game/model/ItemTreeValue.h"

#include <fmt/format.h>

#include <vector>

#include "game/data/setting/ItemTreeSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/ItemInfluenceValue.h"
#include "game/model/GrammarText.h"
#include "game/model/InfluenceData.h"
#include "game/model/ItemProxy.h"

namespace {

std::string DrawShare(const ItemProxy& item, const InfluenceData& entry, int32_t level, float total) {
    const float weight = item.DrawProba() + CommonUtil::ToFloat(entry.value) * static_cast<float>(level);
    // The total is used as passed in, and one of 0 or below prints 0.00% instead of dividing. A
    // weight of 5 with an entry of 2 at level 3 gives 11, which of a total of 200 is "5.50%".
    return fmt::format("{:.2f}%", total > 0.f ? weight / total * 100.f : 0.f);
}

std::string Worth(const ItemProxy& item, const InfluenceData& entry, int32_t level) {
    return CommonUtil::ToText(item.ItemWorth() + static_cast<float>(CommonUtil::ToInt32(entry.value) * level));
}

// "type:amount" of a use effect.
std::string UseEffect(const ItemProxy& item, const InfluenceData& entry, int32_t level) {
    const std::vector<std::string_view> fields = GrammarText::Split(entry.value, ':');
    if (fields.size() < 2) return {};
    const int32_t type = CommonUtil::ToInt32(fields[0]);
    const ItemUseEffect* effect = item.effectDic.Find(type);
    // An effect the card lacks counts as 0, so a need new to the card still shows: "1:3" at level
    // 2 gives "+6<sprite=1>".
    const int32_t value = (effect ? effect->value : 0) + CommonUtil::ToInt32(fields[1]) * level;
    return fmt::format("{}{}<sprite={}>", value > 0 ? "+" : "", value, type);
}

}  // namespace

std::string ItemTreeValue::Text(const ItemTreeSetting& row, const ItemProxy& item, int32_t level, float totalProba) {
    std::string text;
    for (const InfluenceData& entry : InfluenceData::Parse(CommonUtil::Text(row.influence).View(), nullptr)) {
        switch (static_cast<ItemInfluenceValue>(entry.targetProp)) {
            case ItemInfluenceValue::DrawProba: text += DrawShare(item, entry, level, totalProba); break;
            case ItemInfluenceValue::ItemWorth: text += Worth(item, entry, level); break;
            case ItemInfluenceValue::UseEffect: text += UseEffect(item, entry, level); break;
            default: break;
        }
    }
    return text;
}
