/*
 * Runs a countdown overlay that ends in one of two callbacks. Opening starts a routine that lowers
 * the remaining seconds frame by frame and redraws. The routine's end and the skip button both go
 * through CloseWith, which empties the stored callbacks before closing, so OnCloseIng finds an
 * onForfeited to run only when the close came from elsewhere.
 */
#include "game/framework/RewardVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"

eng::Args RewardVideoPanel::MakeArgs(float seconds, std::function<void()> onFinished,
                                     std::function<void()> onForfeited) {
    return {seconds, std::move(onFinished), std::move(onForfeited)};
}

void RewardVideoPanel::DataInit(const eng::Args& args) {
    // A negative length becomes 0, for which Countdown skips its loop and goes straight to the
    // finished outcome.
    videoSeconds = std::max(0.f, eng::Arg<float>(args, 0, "RewardVideoPanel"));
    onFinished = eng::Arg<std::function<void()>>(args, 1, "RewardVideoPanel");
    onForfeited = eng::Arg<std::function<void()>>(args, 2, "RewardVideoPanel");
}

void RewardVideoPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    GetNode()->SetAsLastSibling();
    remainingSeconds = videoSeconds;
    ShowRemaining();
    AddBtnListener(btn_skip, [this] { Skip(); });
    StartRoutine(Countdown());
}

void RewardVideoPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // Closed from outside before the end: the reward is forfeited.
    onFinished = {};
    if (std::function<void()> forfeit = std::exchange(onForfeited, {})) forfeit();
}

void RewardVideoPanel::Skip() { CloseWith(&RewardVideoPanel::onForfeited); }

eng::Routine RewardVideoPanel::Countdown() {
    while (remainingSeconds > 0) {
        co_await eng::NextFrame{};
        remainingSeconds = std::max(0.f, remainingSeconds - eng::Time::UnscaledDeltaTime());
        ShowRemaining();
    }
    CloseWith(&RewardVideoPanel::onFinished);
}

void RewardVideoPanel::ShowRemaining() {
    // Rounding up keeps the last second visible: 0.2 s left shows 1, and 0 appears only at the
    // end.
    txt_countdown->SetText(std::to_string(static_cast<int>(std::ceil(remainingSeconds))));
    // With 10 s of video and 4 s left the bar stands at 0.6; a length of 0 shows it full instead
    // of dividing by zero.
    img_progress->SetFillAmount(videoSeconds > 0 ? 1 - remainingSeconds / videoSeconds : 1);
}

void RewardVideoPanel::CloseWith(std::function<void()> RewardVideoPanel::*outcome) {
    std::function<void()> run = std::exchange(this->*outcome, {});
    onFinished = {};
    onForfeited = {};
    Closed();
    if (run) run();
}

void RewardVideoPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_countdown = binder.Required<eng::Text>("txt_countdown");
    img_progress = binder.Required<eng::Image>("img_progress");
    btn_skip = binder.Required<eng::Button>("btn_skip");
}
