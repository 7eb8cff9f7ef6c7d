#pragma once
#include "game/data/setting/PlotSetting.h"

#include <functional>

// A story plot to play, with what runs when the player closes it: `confirm` after the first
// choice, `cancel` after the second, then `callBack` in every case. Any action may be absent.
//
// `config` is the plot's row; null when there is no plot to play (the row is missing, or the
// plot may be played only once and has been). A plot that exists but says nothing holds the
// blank row (`Blank`).
struct PlotData {
    const PlotSetting* config = nullptr;
    std::function<void()> confirm;
    std::function<void()> cancel;
    std::function<void()> callBack;

    bool HasPlot() const { return config != nullptr; }

    // A plot of the blank row, without actions.
    static PlotData Blank() {
        static const PlotSetting blank{};
        return PlotData{&blank, {}, {}, {}};
    }
};
