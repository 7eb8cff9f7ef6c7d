/*
 * Lays out an item row, the widest of these tables, for TableReader::ReadRows. The cells stay
 * text, so numbers such as weights and worth are still to be parsed by whoever uses them.
 */
#pragma once
#include "game/data/SettingBase.h"

// An item (card) with its class, weights, worth and use effect.
struct ItemSetting : SettingBase {
    static constexpr std::string_view TableName = "ItemSetting";

    std::optional<std::string> itemType;
    std::optional<std::string> classis;
    std::optional<std::string> classisId;
    // Nothing here checks a range or a sum for this or the other two proba columns; a bare 0.50 in
    // the table becomes the text "0.5".
    std::optional<std::string> drawProba;
    std::optional<std::string> itemName;
    std::optional<std::string> switchProba;
    std::optional<std::string> thiefProba;
    std::optional<std::string> worth;
    std::optional<std::string> effect;
    std::optional<std::string> effectDes;
    std::optional<std::string> des;
    std::optional<std::string> picStr;

    // Cells are matched by name, so the order of the pairs does not change a row. A pair tied to
    // the wrong member would still compile, as the fields share one type.
    static constexpr auto Fields() {
        return std::to_array<RowField<ItemSetting>>({
            {"id", &ItemSetting::id},
            {"itemType", &ItemSetting::itemType},
            {"classis", &ItemSetting::classis},
            {"classisId", &ItemSetting::classisId},
            {"drawProba", &ItemSetting::drawProba},
            {"itemName", &ItemSetting::itemName},
            {"switchProba", &ItemSetting::switchProba},
            {"thiefProba", &ItemSetting::thiefProba},
            {"worth", &ItemSetting::worth},
            {"effect", &ItemSetting::effect},
            {"effectDes", &ItemSetting::effectDes},
            {"des", &ItemSetting::des},
            {"picStr", &ItemSetting::picStr}});
    }
};
