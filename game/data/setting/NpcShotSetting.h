/*
 * Lays out a NpcShotSetting row, with Fields pairing the column names and the text members.
 */
#pragma once
#include "game/data/SettingBase.h"

// A line a character speaks.
struct NpcShotSetting : SettingBase {
    static constexpr std::string_view TableName = "NpcShotSetting";

    // npcType and shotType are plain text, so matching them against an enum or a number needs a
    // conversion first.
    std::optional<std::string> npcType;
    std::optional<std::string> shotType;
    std::optional<std::string> condition;
    std::optional<std::string> content;

    static constexpr auto Fields() {
        return std::to_array<RowField<NpcShotSetting>>({
            {"id", &NpcShotSetting::id},
            {"npcType", &NpcShotSetting::npcType},
            {"shotType", &NpcShotSetting::shotType},
            {"condition", &NpcShotSetting::condition},
            {"content", &NpcShotSetting::content}});
    }
};
