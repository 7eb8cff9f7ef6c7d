/*
 * Lays out the row of an ending, which TableReader::ReadRows fills through Fields().
 */
#pragma once
#include "game/data/SettingBase.h"

// An ending of a run; ids are the GameOverType values.
struct GameOverSetting : SettingBase {
    static constexpr std::string_view TableName = "GameOverSetting";

    std::optional<std::string> type;
    // An empty text in the table gives an empty string here, while a missing member gives nullopt,
    // so a reader can tell them apart.
    std::optional<std::string> reason;
    std::optional<std::string> content;
    std::optional<std::string> picStr;

    static constexpr auto Fields() {
        return std::to_array<RowField<GameOverSetting>>({
            {"id", &GameOverSetting::id},
            {"type", &GameOverSetting::type},
            {"reason", &GameOverSetting::reason},
            {"content", &GameOverSetting::content},
            {"picStr", &GameOverSetting::picStr}});
    }
};
