/*
 * Lays out an OrderStarProbaSetting row, which has a single text column besides its id.
 */
#pragma once
#include "game/data/SettingBase.h"

// Star-rating weights of weekly orders by weather.
struct OrderStarProbaSetting : SettingBase {
    static constexpr std::string_view TableName = "OrderStarProbaSetting";

    // The cell is kept whole as one string; nothing here splits it.
    std::optional<std::string> weatherProba;

    static constexpr auto Fields() {
        return std::to_array<RowField<OrderStarProbaSetting>>({
            {"id", &OrderStarProbaSetting::id},
            {"weatherProba", &OrderStarProbaSetting::weatherProba}});
    }
};
