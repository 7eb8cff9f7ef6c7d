#pragma once
#include "tools/sim/RunRecord.h"
#include "game/model/NewDayInfo.h"
#include "game/model/PlotData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class SimBot;


// Plays whole runs headless over the installed save, in the order the home screen calls the
// model: the day's actions (the bot's), the end-of-run check, the night, the calendar, the
// characters, the night's plots, the morning and its report, the save. The screens the model
// asks for are not there; what the run waits for from them is answered through the same model
// operations those screens call: the morning report pays the day's money and fate and makes
// the blessing offer, the blessing choice takes the bot's pick, the plot player runs the bot's
// choice, the curtain of a confinement runs its action, and the game-over screen ends the run.
// Needs an installed save (SimSession) with the screen requests recorded.
class RunSimulator {
public:
    // Runs past this many nights are a fault (every mode ends by its last day or by death);
    // they stop there without an ending.
    static constexpr int32_t kNightCap = 400;
    // The role's job in every run: the one every player owns.
    static constexpr int32_t kJob = 1001;

    // Called after every night that did not end the run (the save written).
    using NightCheck = std::function<void(const RunRecord&)>;

    // Starts a run of that mode from the seed and plays it to its end; after the end the run's
    // records are replaced as the game-over screen replaces them. A run still going after
    // `nights` nights is given up there, as the role sheet gives a run up (no ending).
    RunRecord Play(SimBot& bot, int32_t mode, uint32_t seed, const NightCheck& afterNight = {}, int32_t nights = kNightCap);

private:
    // One night and its morning; false when the run has ended.
    bool Night(SimBot& bot, RunRecord& record);
    void PlayPlots(SimBot& bot, const std::vector<PlotData>& plots);
    // Answers the screens the model asked for since the last call, in order.
    void AnswerScreens(SimBot& bot);
    void MorningReport(SimBot& bot, const NewDayInfo& info);
    void BlessingChoice(SimBot& bot);

    size_t answered_ = 0;
    std::optional<GameOverType> ending_;
};
