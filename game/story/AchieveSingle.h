#pragma once
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

namespace ProtoBuf {
class AchieveData;
}  // namespace ProtoBuf
struct AchieveSetting;
class AchievePanel;

// One achievement in the achievements list: title, description, the current tier's bar and its
// fate, and the collect buttons. A waiting reward (status -1) shows "领取", the attention mark and
// the video button; 0 "未完成"; 1 "已领取" with its last tier full. Collecting raises
// EventDef.AchievementCollect [settingId]; the video button asks for the video of
// ADRewardType.AchievementReward with the id as its text.
class AchieveSingle : public SingleViewBase {
    ENG_COMPONENT(AchieveSingle)
public:
    static constexpr int32_t RewardWaiting = -1;
    static constexpr int32_t AllTiersDone = 1;
    // The collect button's common frames by status: waiting, counting, collected.
    static constexpr const char* StatusSprites[] = {"btn_primary", "btn_disabled", "btn_secondary"};

    eng::Text* txt_title = nullptr;
    eng::Text* txt_des = nullptr;
    eng::Button* btn_collect = nullptr;
    eng::Button* btn_adCollect = nullptr;
    eng::Node* btnContent = nullptr;
    eng::Image* icon = nullptr;
    eng::Image* fill = nullptr;
    eng::Text* txt_achieveCount = nullptr;
    eng::Text* txt_price = nullptr;
    eng::Text* txt_status = nullptr;
    eng::Image* img_btnIcon = nullptr;
    eng::Image* img_gantanhao = nullptr;
    eng::Node* rectContent = nullptr;

    ProtoBuf::AchieveData* achiecve = nullptr;
    const AchieveSetting* config = nullptr;
    AchievePanel* parent = nullptr;
    // The target and the fate of the tier shown.
    int32_t totalCount = 0;
    int32_t totalReward = 0;

    // [AchieveData, AchievePanel]
    static eng::Args MakeArgs(ProtoBuf::AchieveData* achieve, AchievePanel* panel);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void Collect();
    void ADCollect();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowStatus();
    // A finished achievement shows its last tier, full.
    void HoldProgressInTiers();
    void ShowTier();
};
