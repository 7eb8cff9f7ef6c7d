/*
 * Lays out a RoleStatusSetting row, the twelve text columns and the inherited id of one status,
 * and lists them by column name in Fields.
 */
#pragma once
#include "game/data/SettingBase.h"

// A status of the role; classi is the StatusClassis value.
struct RoleStatusSetting : SettingBase {
    static constexpr std::string_view TableName = "RoleStatusSetting";

    std::optional<std::string> statusName;
    std::optional<std::string> classi;
    std::optional<std::string> type;
    // The two conditions are separate columns that can be set or unset independently; the row
    // itself does not say how they combine.
    std::optional<std::string> condition1;
    std::optional<std::string> condition2;
    std::optional<std::string> influence;
    std::optional<std::string> description;
    std::optional<std::string> conflictId;
    std::optional<std::string> statusEva;
    std::optional<std::string> isRepeat;
    std::optional<std::string> isAvailable;
    std::optional<std::string> continueTime;

    // A function body is compiled with the struct complete, so the list can name members wherever
    // they are declared. Calling it returns a new array by value, here with thirteen entries: id
    // and the twelve members above.
    static constexpr auto Fields() {
        return std::to_array<RowField<RoleStatusSetting>>({
            {"id", &RoleStatusSetting::id},
            {"statusName", &RoleStatusSetting::statusName},
            {"classi", &RoleStatusSetting::classi},
            {"type", &RoleStatusSetting::type},
            {"condition1", &RoleStatusSetting::condition1},
            {"condition2", &RoleStatusSetting::condition2},
            {"influence", &RoleStatusSetting::influence},
            {"description", &RoleStatusSetting::description},
            {"conflictId", &RoleStatusSetting::conflictId},
            {"statusEva", &RoleStatusSetting::statusEva},
            {"isRepeat", &RoleStatusSetting::isRepeat},
            {"isAvailable", &RoleStatusSetting::isAvailable},
            {"continueTime", &RoleStatusSetting::continueTime}});
    }
};
