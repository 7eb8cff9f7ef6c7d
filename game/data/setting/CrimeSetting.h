/*
 * A row type with one text besides its id, filled by TableReader::ReadRows through the pairs of
 * Fields().
 */
#pragma once
#include "game/data/SettingBase.h"

// One crime tip of the morning report.
struct CrimeSetting : SettingBase {
    static constexpr std::string_view TableName = "CrimeSetting";

    std::optional<std::string> crimeContent;

    static constexpr auto Fields() {
        return std::to_array<RowField<CrimeSetting>>({
            {"id", &CrimeSetting::id},
            {"crimeContent", &CrimeSetting::crimeContent}});
    }
};
