/*
 * Lays out a RoleHiddenValueSetting row, a title and a start value under one id.
 */
#pragma once
#include "game/data/SettingBase.h"

// The configured start of one role hidden value (keys 901 to 956).
struct RoleHiddenValueSetting : SettingBase {
    static constexpr std::string_view TableName = "RoleHiddenValueSetting";

    std::optional<std::string> hiddenTitle;
    // Text like the other columns, so arithmetic on the start value needs a conversion, and an
    // unset cell needs its own handling.
    std::optional<std::string> hiddenValue;

    static constexpr auto Fields() {
        return std::to_array<RowField<RoleHiddenValueSetting>>({
            {"id", &RoleHiddenValueSetting::id},
            {"hiddenTitle", &RoleHiddenValueSetting::hiddenTitle},
            {"hiddenValue", &RoleHiddenValueSetting::hiddenValue}});
    }
};
