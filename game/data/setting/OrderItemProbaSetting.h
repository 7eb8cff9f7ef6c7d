/*
 * Lays out an OrderItemProbaSetting row: three weights kept as optional text and listed by column
 * name in Fields.
 */
#pragma once
#include "game/data/SettingBase.h"

// Card-grade weights of weekly orders.
struct OrderItemProbaSetting : SettingBase {
    static constexpr std::string_view TableName = "OrderItemProbaSetting";

    // The struct neither parses the three weights nor relates them to each other or to a fixed
    // total.
    std::optional<std::string> SRProba;
    std::optional<std::string> RProba;
    std::optional<std::string> AProba;

    static constexpr auto Fields() {
        return std::to_array<RowField<OrderItemProbaSetting>>({
            {"id", &OrderItemProbaSetting::id},
            {"SRProba", &OrderItemProbaSetting::SRProba},
            {"RProba", &OrderItemProbaSetting::RProba},
            {"AProba", &OrderItemProbaSetting::AProba}});
    }
};
