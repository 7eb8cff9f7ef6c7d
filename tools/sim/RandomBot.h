#pragma once
#include "tools/sim/SimBot.h"

#include <cstdint>
#include <random>

// The random player: each action of its day is drawn uniformly from what the home screen
// allows at that moment (use one card of any usable bag entry, one draw or a ten-draw it can
// pay for and that cannot empty sanity, or going to sleep); blessings and plot choices are
// drawn uniformly too. Its draws come from its own generator, seeded with the run's seed.
class RandomBot : public SimBot {
public:
    explicit RandomBot(uint32_t seed) : random_(seed) {}
    std::string_view Name() const override { return "random"; }
    void PlayDay() override;
    int32_t ChooseHax(const std::vector<int32_t>& offers) override;
    bool TakesFirstChoice(const PlotData&) override;

private:
    int32_t Uniform(int32_t count);

    std::mt19937 random_;
};
