/*
 * Lays out a SpecialEventSetting row: the texts, condition, reward and success chance of one
 * event, listed by column name in Fields.
 */
#pragma once
#include "game/data/SettingBase.h"

// A work event or challenge.
struct SpecialEventSetting : SettingBase {
    static constexpr std::string_view TableName = "SpecialEventSetting";

    std::optional<std::string> grade;
    std::optional<std::string> classi;
    std::optional<std::string> eventContent;
    std::optional<std::string> conditionContent;
    std::optional<std::string> condition;
    std::optional<std::string> reward;
    // Kept as text, so it must be converted before it is compared with a random roll.
    std::optional<std::string> successProba;
    std::optional<std::string> successContent;
    std::optional<std::string> failContent;

    static constexpr auto Fields() {
        // The members share one type, so a key paired with the wrong member still compiles. Take
        // care with near namesakes such as condition and conditionContent, or successProba and
        // successContent.
        return std::to_array<RowField<SpecialEventSetting>>({
            {"id", &SpecialEventSetting::id},
            {"grade", &SpecialEventSetting::grade},
            {"classi", &SpecialEventSetting::classi},
            {"eventContent", &SpecialEventSetting::eventContent},
            {"conditionContent", &SpecialEventSetting::conditionContent},
            {"condition", &SpecialEventSetting::condition},
            {"reward", &SpecialEventSetting::reward},
            {"successProba", &SpecialEventSetting::successProba},
            {"successContent", &SpecialEventSetting::successContent},
            {"failContent", &SpecialEventSetting::failContent}});
    }
};
