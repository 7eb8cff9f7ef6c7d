#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/market/CardFace.h"

class MouseSingleView;

// The little mouse's reward ladder, opened from the home screen with no arguments on the main
// layer. A run with grade records shows the graded track (newRewardContent): a row per grade,
// the progress to the next grade, the video that unlocks the video column for the run and the
// take-everything button. Any other run shows the old track (oldRewardContent): the rung to
// collect next with its progress, collected once or, after a video, three times, which closes
// the screen. Gifts are paid by the event popup. Closing tells the home screen to redraw.
class MousePanel : public PanelBase {
    ENG_COMPONENT(MousePanel)
public:
    static constexpr int32_t VideoMultiplier = 3;

    // ---- The old track. The rung's card face (img_bg, img_icon, img_desBG, txt_name, txt_des)
    // is `face`, bound under cardContent and drawn as a row's faces are.
    eng::Node* oldRewardContent = nullptr;
    eng::Button* btn_oldCloseBtn = nullptr;
    CardFace face;
    int32_t curItemId = 0;
    eng::Text* txt_progress = nullptr;
    eng::Node* buttonContent = nullptr;
    eng::Button* btn_oldGet = nullptr;
    eng::Button* btn_oldADget = nullptr;
    eng::Node* cardContent = nullptr;
    eng::Node* fateCoutent = nullptr;
    eng::Text* txt_cardCount = nullptr;
    eng::Text* txt_fateCount = nullptr;
    std::string rewardItem;  // the rung's letter
    int32_t rewardCount = 0;

    // ---- The graded track.
    std::vector<MouseSingleView*> mouseSingleList;
    eng::Node* newRewardContent = nullptr;
    eng::Button* btn_newCloseBtn = nullptr;
    eng::Button* btn_newADWatch = nullptr;
    eng::Node* obj_newADWatch = nullptr;
    eng::Button* btn_getAll = nullptr;
    eng::Node* newRewardSingleContent = nullptr;
    eng::Image* img_newProgressFill = nullptr;
    eng::Text* txt_progressGrade = nullptr;
    eng::Text* txt_newProgress = nullptr;

    void OnOpenIng() override;
    void OnCloseIng() override;

    // Collects the old track's rung `multiplier` times and closes.
    void GetOldReward(int32_t multiplier);
    // Takes every ready gift of the graded track, merged into at most two popups.
    void GetAllReward();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void OnAdReward(const eng::Args& args);
    void ShowOld();
    void ShowNew();
    void ShowRows();
    void ShowProgress();
};
