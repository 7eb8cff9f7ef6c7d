/*
 * Lays out a tutorial step as plain texts, which TableReader::ReadRows fills through the pairs of
 * Fields().
 */
#pragma once
#include "game/data/SettingBase.h"

// A tutorial step; ids are the GuideId values.
struct GuideSetting : SettingBase {
    static constexpr std::string_view TableName = "GuideSetting";

    std::optional<std::string> nextGuideId;
    // This and isForced hold text, not bool: a bare JSON true is neither text nor number, so the
    // reader logs a warning and leaves nullopt.
    std::optional<std::string> isEndGuideStage;
    std::optional<std::string> guideType;
    std::optional<std::string> pointScale;
    std::optional<std::string> guideTips;
    std::optional<std::string> direction;
    std::optional<std::string> isForced;

    // Static, because ReadRows asks the type for its fields and applies the same list to each row.
    static constexpr auto Fields() {
        return std::to_array<RowField<GuideSetting>>({
            {"id", &GuideSetting::id},
            {"nextGuideId", &GuideSetting::nextGuideId},
            {"isEndGuideStage", &GuideSetting::isEndGuideStage},
            {"guideType", &GuideSetting::guideType},
            {"pointScale", &GuideSetting::pointScale},
            {"guideTips", &GuideSetting::guideTips},
            {"direction", &GuideSetting::direction},
            {"isForced", &GuideSetting::isForced}});
    }
};
