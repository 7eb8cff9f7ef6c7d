/*
 * Lays out a game mode row for TableReader::ReadRows, with the names to look up and the fields to
 * fill.
 */
#pragma once
#include "game/data/SettingBase.h"

// A game mode; ids are the GameModelType values.
struct GameModelSetting : SettingBase {
    static constexpr std::string_view TableName = "GameModelSetting";

    std::optional<std::string> modelName;
    std::optional<std::string> des;
    std::optional<std::string> influenceDes;
    // Read as its own column, independent of influenceDes; nothing here checks that the text shown
    // and this value agree.
    std::optional<std::string> influence;

    static constexpr auto Fields() {
        return std::to_array<RowField<GameModelSetting>>({
            {"id", &GameModelSetting::id},
            {"modelName", &GameModelSetting::modelName},
            {"des", &GameModelSetting::des},
            {"influenceDes", &GameModelSetting::influenceDes},
            {"influence", &GameModelSetting::influence}});
    }
};
