#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

struct PlotData;

// A player of whole runs without screens: it makes the home screen's choices of a day and
// answers the screens that wait for a choice (a blessing pick, a plot's choice). It acts only
// through the model's operations, the same the screens call (see HomeActions).
class SimBot {
public:
    virtual ~SimBot() = default;
    virtual std::string_view Name() const = 0;
    // The day at home before going to sleep: card use and draws.
    virtual void PlayDay() = 0;
    // The blessing taken from the pending offers (never empty).
    virtual int32_t ChooseHax(const std::vector<int32_t>& offers) = 0;
    // Whether the plot's first choice is taken (else the second).
    virtual bool TakesFirstChoice(const PlotData& plot) = 0;
};
