/*
 * Describes an event row to TableReader::ReadRows, which stores each cell through its member
 * pointer.
 */
#pragma once
#include "game/data/SettingBase.h"

// An event picture and its influence.
struct EventSetting : SettingBase {
    static constexpr std::string_view TableName = "EventSetting";

    std::optional<std::string> content;
    std::optional<std::string> pic;
    std::optional<std::string> influence;

    static constexpr auto Fields() {
        // to_array takes its length from the braces, so a new pair needs no count changed.
        return std::to_array<RowField<EventSetting>>({
            {"id", &EventSetting::id},
            {"content", &EventSetting::content},
            {"pic", &EventSetting::pic},
            {"influence", &EventSetting::influence}});
    }
};
