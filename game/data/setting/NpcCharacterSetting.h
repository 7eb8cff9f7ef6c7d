/*
 * Lays out a NpcCharacterSetting row as optional strings that Fields exposes under their column
 * names.
 */
#pragma once
#include "game/data/SettingBase.h"

// A market character; ids are the NPCType values 101 to 105.
struct NpcCharacterSetting : SettingBase {
    static constexpr std::string_view TableName = "NpcCharacterSetting";

    std::optional<std::string> name;
    // Despite the List in its name this is one string holding the whole cell; splitting it is left
    // to whoever reads it.
    std::optional<std::string> emojiIconList;
    std::optional<std::string> influence;
    std::optional<std::string> showUpDay;

    static constexpr auto Fields() {
        return std::to_array<RowField<NpcCharacterSetting>>({
            {"id", &NpcCharacterSetting::id},
            {"name", &NpcCharacterSetting::name},
            {"emojiIconList", &NpcCharacterSetting::emojiIconList},
            {"influence", &NpcCharacterSetting::influence},
            {"showUpDay", &NpcCharacterSetting::showUpDay}});
    }
};
