/*
 * Lays out a WorkingEventSetting row: one event with two parallel sets of columns, one set for
 * each option, listed by column name in Fields.
 */
#pragma once
#include "game/data/SettingBase.h"

// A character's work event with two options.
struct WorkingEventSetting : SettingBase {
    static constexpr std::string_view TableName = "WorkingEventSetting";

    std::optional<std::string> npcId;
    std::optional<std::string> dialogue;
    std::optional<std::string> eventInfo;
    std::optional<std::string> like;
    // The suffix links the columns of an option: option1 goes with need1, reward1 and endContent1,
    // and option2 with the members ending in 2.
    std::optional<std::string> option1;
    std::optional<std::string> option2;
    std::optional<std::string> need1;
    std::optional<std::string> need2;
    std::optional<std::string> reward1;
    std::optional<std::string> reward2;
    std::optional<std::string> endContent1;
    std::optional<std::string> endContent2;

    static constexpr auto Fields() {
        // Keep the suffix of key and member equal. All the members have the same type, so
        // {"reward1", &WorkingEventSetting::reward2} would compile and put one option's reward
        // under the other.
        return std::to_array<RowField<WorkingEventSetting>>({
            {"id", &WorkingEventSetting::id},
            {"npcId", &WorkingEventSetting::npcId},
            {"dialogue", &WorkingEventSetting::dialogue},
            {"eventInfo", &WorkingEventSetting::eventInfo},
            {"like", &WorkingEventSetting::like},
            {"option1", &WorkingEventSetting::option1},
            {"option2", &WorkingEventSetting::option2},
            {"need1", &WorkingEventSetting::need1},
            {"need2", &WorkingEventSetting::need2},
            {"reward1", &WorkingEventSetting::reward1},
            {"reward2", &WorkingEventSetting::reward2},
            {"endContent1", &WorkingEventSetting::endContent1},
            {"endContent2", &WorkingEventSetting::endContent2}});
    }
};
