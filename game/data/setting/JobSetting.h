/*
 * Describes one row of the JobSetting table: a column is held as optional text, and Fields ties
 * its name to the member that stores it.
 */
#pragma once
#include "game/data/SettingBase.h"

// A job with one influence string per job level.
struct JobSetting : SettingBase {
    static constexpr std::string_view TableName = "JobSetting";

    std::optional<std::string> jobName;
    std::optional<std::string> jobDes;
    std::optional<std::string> jobInfluence;
    std::optional<std::string> isShowUp;
    std::optional<std::string> isUnlock;
    std::optional<std::string> buildDes;

    static constexpr auto Fields() {
        // std::to_array takes the array length from the list, so a new column needs a member above
        // and an entry here, with no count to update.
        return std::to_array<RowField<JobSetting>>({
            {"id", &JobSetting::id},
            {"jobName", &JobSetting::jobName},
            {"jobDes", &JobSetting::jobDes},
            {"jobInfluence", &JobSetting::jobInfluence},
            {"isShowUp", &JobSetting::isShowUp},
            {"isUnlock", &JobSetting::isUnlock},
            {"buildDes", &JobSetting::buildDes}});
    }
};
