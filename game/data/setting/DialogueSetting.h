/*
 * Maps the members of a dialogue row to fields that TableReader::ReadRows fills as text.
 */
#pragma once
#include "game/data/SettingBase.h"

// A tutorial dialogue; the save keeps one progress record per row.
struct DialogueSetting : SettingBase {
    static constexpr std::string_view TableName = "DialogueSetting";

    // talkerCount and the ids stay unparsed too; nullopt means the row had no such member, or one
    // that is neither text nor number.
    std::optional<std::string> talkerCount;
    std::optional<std::string> guideCallbackId;
    std::optional<std::string> lastGuide;
    std::optional<std::string> content;

    static constexpr auto Fields() {
        return std::to_array<RowField<DialogueSetting>>({
            {"id", &DialogueSetting::id},
            {"talkerCount", &DialogueSetting::talkerCount},
            {"guideCallbackId", &DialogueSetting::guideCallbackId},
            {"lastGuide", &DialogueSetting::lastGuide},
            {"content", &DialogueSetting::content}});
    }
};
