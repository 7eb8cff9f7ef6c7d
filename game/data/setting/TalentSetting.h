/*
 * Lays out a TalentSetting row as optional text members that Fields lists by column name.
 */
#pragma once
#include "game/data/SettingBase.h"

// A talent chosen at run set-up.
struct TalentSetting : SettingBase {
    static constexpr std::string_view TableName = "TalentSetting";

    std::optional<std::string> talentName;
    std::optional<std::string> des;
    // The member and its key in Fields are both spelled confictId, whereas RoleStatusSetting uses
    // conflictId, so a text search for one spelling does not find the other.
    std::optional<std::string> confictId;
    std::optional<std::string> influence;
    std::optional<std::string> type;
    std::optional<std::string> grade;

    static constexpr auto Fields() {
        return std::to_array<RowField<TalentSetting>>({
            {"id", &TalentSetting::id},
            {"talentName", &TalentSetting::talentName},
            {"des", &TalentSetting::des},
            {"confictId", &TalentSetting::confictId},
            {"influence", &TalentSetting::influence},
            {"type", &TalentSetting::type},
            {"grade", &TalentSetting::grade}});
    }
};
