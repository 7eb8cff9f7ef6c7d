/*
 * Lays out a card upgrade row for TableReader::ReadRows, which keeps file order and does not look
 * for missing or repeated ids.
 */
#pragma once
#include "game/data/SettingBase.h"

// A card upgrade of the fate shop.
struct ItemTreeSetting : SettingBase {
    static constexpr std::string_view TableName = "ItemTreeSetting";

    // Held as text and not resolved to an item here, so a cardId that matches no item goes
    // unnoticed at load.
    std::optional<std::string> cardId;
    std::optional<std::string> influence;
    std::optional<std::string> influenceDes;
    std::optional<std::string> maxCount;
    std::optional<std::string> hiddenInfluence;
    std::optional<std::string> proba;
    std::optional<std::string> cost;

    static constexpr auto Fields() {
        // The quoted names are the contract with the table file: a C++ field can be renamed
        // freely, but a changed string stops finding its column.
        return std::to_array<RowField<ItemTreeSetting>>({
            {"id", &ItemTreeSetting::id},
            {"cardId", &ItemTreeSetting::cardId},
            {"influence", &ItemTreeSetting::influence},
            {"influenceDes", &ItemTreeSetting::influenceDes},
            {"maxCount", &ItemTreeSetting::maxCount},
            {"hiddenInfluence", &ItemTreeSetting::hiddenInfluence},
            {"proba", &ItemTreeSetting::proba},
            {"cost", &ItemTreeSetting::cost}});
    }
};
