#pragma once
#include "game/data/SettingBase.h"

// One tip text of the home screen and the curtain.
struct TipsSetting : SettingBase {
    static constexpr std::string_view TableName = "TipsSetting";

    std::optional<std::string> content;

    static constexpr auto Fields() {
        return std::to_array<RowField<TipsSetting>>({
            {"id", &TipsSetting::id},
            {"content", &TipsSetting::content}});
    }
};
