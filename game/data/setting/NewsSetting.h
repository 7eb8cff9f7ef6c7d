/*
 * Gives the row layout of the NewsSetting table: optional text members, plus a Fields list through
 * which generic code can reach them by column name.
 */
#pragma once
#include "game/data/SettingBase.h"

// A newspaper story; its type is the NewsPaperType value.
struct NewsSetting : SettingBase {
    static constexpr std::string_view TableName = "NewsSetting";

    std::optional<std::string> type;
    // Numbers and flags stay text as well, so proba or isHidden has to be converted where it is
    // used. An unset optional is distinct from an empty string.
    std::optional<std::string> proba;
    std::optional<std::string> itemId;
    std::optional<std::string> influenceRate;
    std::optional<std::string> nextNewsId;
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> isHidden;
    std::optional<std::string> newsTypeId;
    std::optional<std::string> isRepeat;

    static constexpr auto Fields() {
        // id is inherited from SettingBase; its member pointer converts to the derived row type,
        // which lets it share one array with the struct's own members.
        return std::to_array<RowField<NewsSetting>>({
            {"id", &NewsSetting::id},
            {"type", &NewsSetting::type},
            {"proba", &NewsSetting::proba},
            {"itemId", &NewsSetting::itemId},
            {"influenceRate", &NewsSetting::influenceRate},
            {"nextNewsId", &NewsSetting::nextNewsId},
            {"title", &NewsSetting::title},
            {"content", &NewsSetting::content},
            {"isHidden", &NewsSetting::isHidden},
            {"newsTypeId", &NewsSetting::newsTypeId},
            {"isRepeat", &NewsSetting::isRepeat}});
    }
};
