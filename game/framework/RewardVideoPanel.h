#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

// The simulated rewarded video: an overlay over everything that counts down the video's
// seconds (in real time, whatever the game's time scale) with a bar, and a skip button.
// Reaching the end closes it and then runs onFinished; a skip, or any other close before the
// end (a newer video replacing it), runs onForfeited instead. Exactly one of the two runs per
// opening, after the overlay has closed when the overlay closes itself.
class RewardVideoPanel : public PanelBase {
    ENG_COMPONENT(RewardVideoPanel)
public:
    eng::Text* txt_countdown = nullptr;
    eng::Image* img_progress = nullptr;
    eng::Button* btn_skip = nullptr;

    float videoSeconds = 0;
    float remainingSeconds = 0;
    std::function<void()> onFinished;
    std::function<void()> onForfeited;

    // [seconds, onFinished, onForfeited]
    static eng::Args MakeArgs(float seconds, std::function<void()> onFinished, std::function<void()> onForfeited);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The player gives the reward up.
    void Skip();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine Countdown();
    void ShowRemaining();
    // Closes, then runs the outcome taken before closing.
    void CloseWith(std::function<void()> RewardVideoPanel::*outcome);
};
