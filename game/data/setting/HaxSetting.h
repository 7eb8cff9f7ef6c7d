/*
 * Lays out a blessing row for TableReader::ReadRows; the effect and reward columns are carried as
 * raw text for their users to interpret.
 */
#pragma once
#include "game/data/SettingBase.h"

// A blessing with its lasting influence and rewards.
struct HaxSetting : SettingBase {
    static constexpr std::string_view TableName = "HaxSetting";

    std::optional<std::string> type;
    std::optional<std::string> haxName;
    std::optional<std::string> haxEffect;
    std::optional<std::string> statusReward;
    std::optional<std::string> itemReward;
    std::optional<std::string> endReward;
    // A bare number such as 3 in the table still arrives, as the text "3", but with a warning in
    // the log.
    std::optional<std::string> continueTime;

    static constexpr auto Fields() {
        // id is inherited from SettingBase; its member pointer converts to one of HaxSetting, so
        // it can share the list with the row's own fields.
        return std::to_array<RowField<HaxSetting>>({
            {"id", &HaxSetting::id},
            {"type", &HaxSetting::type},
            {"haxName", &HaxSetting::haxName},
            {"haxEffect", &HaxSetting::haxEffect},
            {"statusReward", &HaxSetting::statusReward},
            {"itemReward", &HaxSetting::itemReward},
            {"endReward", &HaxSetting::endReward},
            {"continueTime", &HaxSetting::continueTime}});
    }
};
