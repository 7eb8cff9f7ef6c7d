/*
 * Gives TableReader::ReadRows a table name for its log lines and the pairs that tie JSON member
 * names to the fields of an achievement.
 */
#pragma once
#include "game/data/SettingBase.h"

// An achievement; ids are the AchieveType values.
struct AchieveSetting : SettingBase {
    static constexpr std::string_view TableName = "AchieveSetting";

    std::optional<std::string> title;
    std::optional<std::string> des;
    std::optional<std::string> reward;
    std::optional<std::string> count;

    // ReadRows fills just what is listed here; a field without a pair stays nullopt.
    static constexpr auto Fields() {
        return std::to_array<RowField<AchieveSetting>>({
            {"id", &AchieveSetting::id},
            {"title", &AchieveSetting::title},
            {"des", &AchieveSetting::des},
            {"reward", &AchieveSetting::reward},
            {"count", &AchieveSetting::count}});
    }
};
