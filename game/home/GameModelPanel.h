#pragma once
#include <array>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

struct GameModelSetting;

// The choice of the game mode before a run: one button per mode (normal, hard, endless, quick)
// with its lock mark and its two highlights, and the chosen mode's texts. The normal and quick
// modes are always open, the hard mode once a run has been won, the endless mode never; a lock
// mark lies over its button and takes its taps, so a locked mode cannot be chosen. The mode
// chosen last is preselected, or the normal mode when that one is locked.
class GameModelPanel : public PanelBase {
    ENG_COMPONENT(GameModelPanel)
public:
    static constexpr int ModelCount = 4;

    // The GameModelType value chosen.
    int32_t gameModel = 0;
    const GameModelSetting* config = nullptr;

    // Per mode, indexed by its GameModelType value.
    std::array<eng::Button*, ModelCount> modelBtns{};
    std::array<eng::Node*, ModelCount> lockObjs{};
    std::array<eng::Node*, ModelCount> selectObjs{};
    std::array<eng::Node*, ModelCount> selectBgObjs{};
    eng::Text* txt_influenceDes = nullptr;
    eng::Text* txt_des = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_return = nullptr;

    void OnOpenIng() override;

    // Whether the mode's lock mark shows.
    static bool IsLocked(int32_t model);
    // Highlights the mode and shows its texts, when it is not the current one.
    void SelectModel(int32_t model);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void Highlight(int32_t model, bool on);
    void ShowTexts();
};
