/*
 * Lays out a WorldHiddenValueSetting row, with the same two text columns as
 * RoleHiddenValueSetting.
 */
#pragma once
#include "game/data/SettingBase.h"

// The configured start of one world hidden value (keys 701 to 722).
struct WorldHiddenValueSetting : SettingBase {
    // The two hidden value structs differ in this name and in their type, which keeps their rows
    // apart.
    static constexpr std::string_view TableName = "WorldHiddenValueSetting";

    std::optional<std::string> hiddenTitle;
    std::optional<std::string> hiddenValue;

    static constexpr auto Fields() {
        return std::to_array<RowField<WorldHiddenValueSetting>>({
            {"id", &WorldHiddenValueSetting::id},
            {"hiddenTitle", &WorldHiddenValueSetting::hiddenTitle},
            {"hiddenValue", &WorldHiddenValueSetting::hiddenValue}});
    }
};
