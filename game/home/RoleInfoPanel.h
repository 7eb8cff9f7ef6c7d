#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelBase.h"

namespace ProtoBuf {
class RoleData;
class SettingData;
}  // namespace ProtoBuf
struct JobSetting;
struct TalentSetting;

// The role sheet of a run, opened from the home screen's head button on the main layer: the days
// survived, the mode, the job with its four perks (the ones above the job's level marked locked),
// the four talents and every market character's favour; the music and sound switches (kept in
// the player's settings record, written to the file with the next save), the forced death (only
// once the tutorial's sleep step is finished), the way back to the start menu, and developer
// buttons that raise a character's favour by 10 (shown or hidden by the template).
//
// Closing the sheet asks for tutorial dialogue 10002, which plays only while its tutorial state
// allows it and pays one day's income when it closes.
class RoleInfoPanel : public PanelBase {
    ENG_COMPONENT(RoleInfoPanel)
public:
    static constexpr int32_t JobLevels = 4;
    static constexpr int32_t TalentCount = 4;
    static constexpr int32_t DeveloperLike = 10;
    static constexpr int32_t DailyMoneyDialogue = 10002;

    ProtoBuf::RoleData* role = nullptr;
    ProtoBuf::SettingData* settingData = nullptr;
    const JobSetting* jobConfig = nullptr;
    std::vector<const TalentSetting*> talentConfigList;

    eng::Text* txt_day = nullptr;
    eng::Image* img_gameModel = nullptr;
    eng::Text* txt_jobName = nullptr;
    std::array<eng::Text*, JobLevels> job_DesList{};
    std::array<eng::Node*, JobLevels> job_LockList{};
    std::array<eng::Text*, TalentCount> txt_talentList{};
    std::array<eng::Text*, TalentCount> txt_des_talentList{};
    eng::Node* jobContent = nullptr;
    eng::Node* talenContent = nullptr;
    eng::Node* likeContent = nullptr;
    eng::Node* bgm_open = nullptr;
    eng::Node* bgm_close = nullptr;
    eng::Node* se_open = nullptr;
    eng::Node* se_close = nullptr;
    eng::Button* btn_toHome = nullptr;
    eng::Button* btn_die = nullptr;
    eng::Button* btn_BGM = nullptr;
    eng::Button* btn_SE = nullptr;
    eng::Button* btn_boosGM = nullptr;
    eng::Button* btn_gangsGM = nullptr;
    eng::Button* btn_thiefGM = nullptr;
    eng::Button* btn_busseGM = nullptr;
    eng::Button* btn_gambelGM = nullptr;

    // [RoleData, SettingData]
    static eng::Args MakeArgs(ProtoBuf::RoleData* role, ProtoBuf::SettingData* settingData);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Stops the music, closes every panel of the main layer and opens the start menu.
    void ToHome();
    // After the tutorial's sleep step: a confirmation, then the game-over screen of a forced
    // death; before it, a notice.
    void Die();
    void SwitchBGM();
    void SwitchSE();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void WireDeveloperButton(eng::Button* button, NPCType npc);
    void ShowSwitches();
    void ShowLikes();
    void ShowJob();
    void ShowTalents();
};
