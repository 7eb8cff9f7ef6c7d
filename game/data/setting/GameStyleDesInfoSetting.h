/*
 * Ties the title and content of a help text to their JSON names for TableReader::ReadRows.
 */
#pragma once
#include "game/data/SettingBase.h"

// A help text; ids are the GameDesInfoType values.
struct GameStyleDesInfoSetting : SettingBase {
    static constexpr std::string_view TableName = "GameStyleDesInfoSetting";

    std::optional<std::string> title;
    std::optional<std::string> content;

    static constexpr auto Fields() {
        // Names must match exactly: a member "Title" would leave title at nullopt without a log
        // line.
        return std::to_array<RowField<GameStyleDesInfoSetting>>({
            {"id", &GameStyleDesInfoSetting::id},
            {"title", &GameStyleDesInfoSetting::title},
            {"content", &GameStyleDesInfoSetting::content}});
    }
};
