/*
 * Lays out a PlotSetting row as optional text members and publishes them by column name through
 * Fields.
 */
#pragma once
#include "game/data/SettingBase.h"

// A story plot.
struct PlotSetting : SettingBase {
    static constexpr std::string_view TableName = "PlotSetting";

    std::optional<std::string> isOnlyOnce;
    std::optional<std::string> npcType;
    std::optional<std::string> plotType;
    std::optional<std::string> condition;
    std::optional<std::string> content;
    std::optional<std::string> choose;
    std::optional<std::string> endContent;
    std::optional<std::string> unlock;

    static constexpr auto Fields() {
        // The quoted key and the member name are independent of each other: renaming a member
        // leaves the key as it was, while changing a key changes which column name the member
        // answers to.
        return std::to_array<RowField<PlotSetting>>({
            {"id", &PlotSetting::id},
            {"isOnlyOnce", &PlotSetting::isOnlyOnce},
            {"npcType", &PlotSetting::npcType},
            {"plotType", &PlotSetting::plotType},
            {"condition", &PlotSetting::condition},
            {"content", &PlotSetting::content},
            {"choose", &PlotSetting::choose},
            {"endContent", &PlotSetting::endContent},
            {"unlock", &PlotSetting::unlock}});
    }
};
