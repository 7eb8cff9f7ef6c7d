#pragma once
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

namespace ProtoBuf {
class PlayerModel;
}  // namespace ProtoBuf

// The achievements screen, opened from the start menu on the main layer: every achievement with
// its current tier, waiting rewards first; a waiting tier is collected for its fate (through the
// event popup) or for three times that after a video, at once. The milestone bar counts the
// collected tiers towards the next collection milestone, whose button pays its fate once
// reached. Closing goes back to the start menu.
class AchievePanel : public PanelBase {
    ENG_COMPONENT(AchievePanel)
public:
    static constexpr int32_t FirstDeveloperAchievement = 1011;
    static constexpr int32_t VideoRewardFactor = 3;

    eng::Node* content = nullptr;
    eng::Text* txt_fateCount = nullptr;
    eng::Text* txt_achieveCount = nullptr;
    ProtoBuf::PlayerModel* player = nullptr;
    eng::Image* achievementFill = nullptr;
    eng::Button* btn_gm = nullptr;
    eng::Button* btn_AchieveProgress = nullptr;
    eng::Text* txt_AchieveProgress = nullptr;
    // The achievement the developer button counts next.
    int32_t achieveId = FirstDeveloperAchievement;
    // The needed collected tiers of the milestone shown.
    int32_t progressIndex = 0;

    // [PlayerModel]
    static eng::Args MakeArgs(ProtoBuf::PlayerModel* player);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // One row per saved achievement, by status (-1, 0, 1), in saved order within a status.
    void OpenAchieveList();
    // [settingId]: pays the waiting tier through the event popup.
    void Collecet(const eng::Args& args);
    // [ADRewardType, text]: on AchievementReward pays three times the waiting tier at once.
    void ADCollecet(const eng::Args& args);
    // The fate count and the milestone bar.
    void FateCountRefreash(const eng::Args& args = {});
    void OpenAchieveProgress();
    // Counts the developer's next achievement and lets it count again this run.
    void DeveloperAchieve();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void CloseRows();
    void ShowMilestoneEnd();
};
