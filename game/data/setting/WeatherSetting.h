/*
 * Lays out a WeatherSetting row as optional text members that Fields lists by column name.
 */
#pragma once
#include "game/data/SettingBase.h"

// A weather; ids are the WeatherType values.
struct WeatherSetting : SettingBase {
    static constexpr std::string_view TableName = "WeatherSetting";

    std::optional<std::string> weatherName;
    std::optional<std::string> proba;
    // influence and effect are distinct columns, each kept as raw text; their format is not
    // checked when a row is stored here.
    std::optional<std::string> influence;
    std::optional<std::string> effect;

    static constexpr auto Fields() {
        return std::to_array<RowField<WeatherSetting>>({
            {"id", &WeatherSetting::id},
            {"weatherName", &WeatherSetting::weatherName},
            {"proba", &WeatherSetting::proba},
            {"influence", &WeatherSetting::influence},
            {"effect", &WeatherSetting::effect}});
    }
};
