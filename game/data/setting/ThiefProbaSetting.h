/*
 * Lays out a ThiefProbaSetting row, a value and its weight, both kept as optional text.
 */
#pragma once
#include "game/data/SettingBase.h"

// A blind-box budget and its weight.
struct ThiefProbaSetting : SettingBase {
    static constexpr std::string_view TableName = "ThiefProbaSetting";

    std::optional<std::string> value;
    // Weights must be converted before they are summed, since adding two strings joins them.
    std::optional<std::string> proba;

    static constexpr auto Fields() {
        return std::to_array<RowField<ThiefProbaSetting>>({
            {"id", &ThiefProbaSetting::id},
            {"value", &ThiefProbaSetting::value},
            {"proba", &ThiefProbaSetting::proba}});
    }
};
