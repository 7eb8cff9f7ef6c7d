#pragma once
#include "game/data/SettingBase.h"

// A line of scripted market talk of one talk group.
struct MarketPlotSetting : SettingBase {
    static constexpr std::string_view TableName = "MarketPlotSetting";

    std::optional<std::string> talkGroup;
    std::optional<std::string> content;

    static constexpr auto Fields() {
        return std::to_array<RowField<MarketPlotSetting>>({
            {"id", &MarketPlotSetting::id},
            {"talkGroup", &MarketPlotSetting::talkGroup},
            {"content", &MarketPlotSetting::content}});
    }
};
