#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/setting/GameOverSetting.h"
#include "game/framework/GameOverType.h"
#include "game/framework/PanelBase.h"

// The screen that ends a run, on the hit layer: the ending's texts and picture, the run's
// statistics, the ending and statistics achievements, and the fate the run earned (what its
// mornings paid: the daily fate times the days, twice with the daily pass), with a rewarded video
// that adds twice that amount once. Opening it ends the run (DataManager::ClearData), so
// everything it shows is read before. The back button returns to the start menu and shows the
// fate in the event popup.
//
// One screen per run: a request that finds the run already cleared (no run in progress) opens
// nothing. Only the double-fate reward pays, and only once, however often the video reports.
class GameOverPanel : public PanelBase {
    ENG_COMPONENT(GameOverPanel)
public:
    // The failed layout.
    eng::Node* deadContent = nullptr;
    eng::Text* txt_reason = nullptr;
    eng::Text* txt_liveDay = nullptr;
    eng::Text* txt_remainMNY = nullptr;
    eng::Text* txt_totalSSR = nullptr;
    eng::Text* txt_totalDrawCard = nullptr;
    eng::Text* txt_getFate = nullptr;
    eng::Text* txt_dieContent = nullptr;
    eng::Image* deadIcon = nullptr;
    eng::Button* btn_deadAd = nullptr;
    // The passed layout.
    eng::Node* passContent = nullptr;
    eng::Node* winContent = nullptr;
    eng::Text* txt_winReason = nullptr;
    eng::Text* txt_winContent = nullptr;
    eng::Text* txt_winLiveDay = nullptr;
    eng::Text* txt_winTotalSSR = nullptr;
    eng::Text* txt_winTotalDrawCard = nullptr;
    eng::Text* txt_wingGetFate = nullptr;
    eng::Image* winIcon = nullptr;
    eng::Button* btn_winAd = nullptr;
    eng::Node* fateRectContent = nullptr;
    eng::Button* btn_open = nullptr;
    eng::Button* btn_toStartPanel = nullptr;
    eng::Text* txt_toStartPanel = nullptr;

    // The ending's row; null when the table lacks it.
    const GameOverSetting* config = nullptr;
    GameOverType type = GameOverType::ForcedDie;
    // False only for the give-up from the role sheet: no ending achievements.
    bool isDieWayAdd = true;
    // The run's fate tally.
    float fateCount = 0;
    bool isWatchAd = false;

    // Where winContent waits before it is revealed, and where the reveal moves it.
    static constexpr float WinContentHiddenY = 1000;
    static constexpr float WinContentShownY = 150;

    // [GameOverType, isDieWayAdd]
    static eng::Args MakeArgs(GameOverType type, bool isDieWayAdd);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Both video buttons: asks for the double-fate video.
    void WatchADToDoubleFate();
    // The back button: the main layer's screens close, the start menu opens with the new role and
    // the popup shows the fate; then this screen closes.
    void GameOver();
    // Reveals the passed ending's text, then the back button.
    eng::Routine ShowWinContent();
    void OnAdReward(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    bool Passed() const;
    // The tally as shown: one decimal.
    static std::string FateText(float fate);
    void ShowPassed(int32_t days);
    void ShowFailed(int32_t days);
    // The achievements of the ending (when isDieWayAdd) and of the run's statistics.
    void AwardAchievements(int32_t days) const;
    void PassAchievement() const;
};
