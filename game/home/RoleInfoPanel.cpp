/*
 * Fills the role sheet from two borrowed records, the run's role and the player's settings, and
 * turns its buttons into actions. DataInit runs before OnOpenIng and looks up the job and talent
 * rows that ShowJob and ShowTalents later print. Either record may be null: the sheet then shows
 * blank texts and switched-off toggles instead of failing. The toggles write straight into the
 * settings record and redraw from it, so the record is the one source of their state. Closing
 * blanks the talent texts and drops the looked-up rows.
 */
#include "game/home/RoleInfoPanel.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/framework/GameDataSource.h"
#include "game/data/setting/JobSetting.h"
#include "game/data/setting/TalentSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/GameModelType.h"
#include "game/framework/GameOverType.h"
#include "game/framework/GuideId.h"
#include "game/framework/PanelManager.h"
#include "game/home/NpcLikeSingle.h"
#include "game/home/StartPanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t kGuideFinished = 1;
constexpr const char* kDieBeforeTutorial = "还未完成新手教程，该功能暂时无法使用";

PanelManager& Manager() { return PanelManager::Instance(); }

}  // namespace

// The order here is the contract with DataInit, which reads the role at index 0 and the settings
// at index 1.
eng::Args RoleInfoPanel::MakeArgs(ProtoBuf::RoleData* role, ProtoBuf::SettingData* settingData) { return {role, settingData}; }

void RoleInfoPanel::DataInit(const eng::Args& args) {
    role = eng::Arg<ProtoBuf::RoleData*>(args, 0, "RoleInfoPanel");
    settingData = eng::Arg<ProtoBuf::SettingData*>(args, 1, "RoleInfoPanel");
    // Without a role there is no job to look up, and jobConfig must become null so that a row from
    // an earlier opening is not shown.
    jobConfig = role ? DataManager::ReturnSettingByid<JobSetting>(role->curjob().jobid()) : nullptr;
    // Cleared before the role test, so opening without a role leaves no talents from the previous
    // one.
    talentConfigList.clear();
    if (role)
        for (const int32_t id : role->talentlist()) talentConfigList.push_back(DataManager::ReturnSettingByid<TalentSetting>(id));
}

void RoleInfoPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_toHome, [this] { ToHome(); });
    AddBtnListener(btn_die, [this] { Die(); });
    AddBtnListener(btn_BGM, [this] { SwitchBGM(); });
    AddBtnListener(btn_SE, [this] { SwitchSE(); });
    WireDeveloperButton(btn_boosGM, NPCType::Boss);
    WireDeveloperButton(btn_gangsGM, NPCType::Gangs);
    WireDeveloperButton(btn_thiefGM, NPCType::Thief);
    WireDeveloperButton(btn_busseGM, NPCType::Business);
    WireDeveloperButton(btn_gambelGM, NPCType::Gambler);
    AddGuideListener(GuideId::Guide_RoleInfoPanel_LongPressTalent, {jobContent}, this);
    AddGuideListener(GuideId::Guide_RoleInfoPanel_LongPressJob, {talenContent}, this);
    // Needs the world proxy to exist: neither this line nor ShowLikes tests it.
    txt_day->SetText("已存活了" + std::to_string(DataManager::WorldProxy->GameDays()) + "天");
    ShowSwitches();
    ShowLikes();
    ShowJob();
    ShowTalents();
    if (role) {
        const auto& badges = DataManager::DymanicProxy->GameModelDic;
        // The badge is replaced only when the mode has a loaded sprite; otherwise the image keeps
        // what it had.
        if (const auto badge = badges.find(static_cast<GameModelType>(role->thisgamemodel())); badge != badges.end() && badge->second)
            img_gameModel->SetSprite(*badge->second);
    }
}

void RoleInfoPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // The income is paid in the dialogue's callback, not here, so closing the sheet alone pays
    // nothing.
    Manager().OpenDialogPanel(DailyMoneyDialogue, [] { DataManager::RoleProxy->PayDailyMoney(); });
    for (int32_t i = 0; i < TalentCount; ++i) {
        txt_talentList[i]->SetText("");
        txt_des_talentList[i]->SetText("");
    }
    talentConfigList.clear();
}

void RoleInfoPanel::WireDeveloperButton(eng::Button* button, NPCType npc) {
    // The lambda keeps the character's type and looks the character up at each press, so it holds
    // no pointer that a rebuilt world could leave dangling. A type with no character does nothing.
    AddBtnListener(button, [npc] {
        if (NpcProxy* character = DataManager::WorldProxy->GetNpc(npc)) character->ChangeLike(DeveloperLike);
    });
}

void RoleInfoPanel::ToHome() {
    AudioManager::Instance().StopAudio(AudioSourceType::BGM);
    // Closing comes first: the start menu opens on this same layer and would otherwise be closed
    // along with the rest.
    Manager().CloseAllPanel(Manager().GetParentOfPanel(PanelType::MainPanel));
    Manager().OpenPanel<StartPanel>(Manager().GetParentOfPanel(PanelType::MainPanel), true,
                                    StartPanel::MakeArgs(DataManager::GetRoleModel() ? DataManager::GetRoleModel()->mutable_role() : nullptr));
}

void RoleInfoPanel::Die() {
    // Any status other than kGuideFinished counts as unfinished, and the confirmation is then
    // never offered.
    if (DataManager::PlayerProxy->GetGuideStatus(CommonUtil::ToInt32(GuideId::Guide_ScorePanel_Sleep)) != kGuideFinished)
        return Manager().OpenFloatWindow(kDieBeforeTutorial);
    Manager().OpenConfirmPanel("确认", "是否强制死亡", [] { PanelManager::Instance().OpenGameOverPanel(GameOverType::Fafeng, false); });
}

// ---- Switches.

void RoleInfoPanel::SwitchSE() {
    if (!settingData) return;
    settingData->set_isopense(!settingData->isopense());
    ShowSwitches();
}

void RoleInfoPanel::SwitchBGM() {
    if (!settingData) return;
    // The record is flipped first because both ShowSwitches and the volumes below read the new
    // value back from it.
    settingData->set_isopenbgm(!settingData->isopenbgm());
    ShowSwitches();
    // With music on, each layer takes its loudness unless the save's own switch keeps it silent.
    const bool audible = settingData->isopenbgm() && GameDataSource::Get().IsOpenBGM();
    AudioManager& audio = AudioManager::Instance();
    // Muting sets the volume to zero and does not stop the clip, so switching back on only has to
    // restore the loudness of both layers.
    audio.SetAudioVolume(AudioSourceType::BGM, audible ? AudioManager::BGMVolume : 0.f);
    audio.SetAudioVolume(AudioSourceType::BGM2, audible ? AudioManager::BGM2Volume : 0.f);
}

void RoleInfoPanel::ShowSwitches() {
    // Missing settings read as off, which shows the closed icons and matches the switches ignoring
    // presses in that case.
    const bool music = settingData && settingData->isopenbgm();
    const bool sound = settingData && settingData->isopense();
    bgm_open->SetActive(music);
    bgm_close->SetActive(!music);
    se_open->SetActive(sound);
    se_close->SetActive(!sound);
}

// ---- What the sheet shows.

void RoleInfoPanel::ShowLikes() {
    // The row is emptied before it is refilled, otherwise each opening would add a second set of
    // entries.
    Manager().CloseAllSingleViewFromSelf(likeContent);
    for (const auto& [type, npc] : DataManager::WorldProxy->npcDic)
        if (type != NPCType::Role) Manager().OpenSingleView<NpcLikeSingle>(likeContent, true, NpcLikeSingle::MakeArgs(npc.get()));
}

void RoleInfoPanel::ShowJob() {
    txt_jobName->SetText(jobConfig ? jobConfig->jobName.value_or("") : "");
    // The job's description holds its perks separated by '|'. The text "a|b" fills the first two
    // of the four lines and leaves the other two empty; pieces beyond the fourth are not shown.
    const std::vector<std::string_view> perks =
        GrammarText::Split(jobConfig ? CommonUtil::Text(jobConfig->jobDes).View() : std::string_view{}, '|');
    const int32_t level = role ? role->curjob().unlockcount() : 0;
    for (int32_t i = 0; i < JobLevels; ++i) {
        job_DesList[i]->SetText(std::string(i < static_cast<int32_t>(perks.size()) ? perks[i] : std::string_view{}));
        // Index i is locked once it reaches the unlock count: a count of 2 leaves perks 0 and 1
        // open and marks 2 and 3 locked. Without a role the count is 0 and all four are locked.
        job_LockList[i]->SetActive(i >= level);
    }
}

void RoleInfoPanel::ShowTalents() {
    for (int32_t i = 0; i < TalentCount; ++i) {
        // A slot past the end of the list and a talent id without a settings row both end up as
        // null, and both blank the slot.
        const TalentSetting* talent = i < static_cast<int32_t>(talentConfigList.size()) ? talentConfigList[i] : nullptr;
        txt_talentList[i]->SetText(talent ? talent->talentName.value_or("") : "");
        txt_des_talentList[i]->SetText(talent ? talent->des.value_or("") : "");
    }
}

void RoleInfoPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_day = binder.Required<eng::Text>("txt_day");
    img_gameModel = binder.Required<eng::Image>("img_gameModel");
    txt_jobName = binder.Required<eng::Text>("txt_jobName");
    // Template names count from zero, job_Des_0 to job_Des_3, and the same index ties a perk's
    // text to its lock.
    for (int32_t i = 0; i < JobLevels; ++i) {
        job_DesList[i] = binder.Required<eng::Text>("job_Des_" + std::to_string(i));
        job_LockList[i] = binder.RequiredNode("job_Lock_" + std::to_string(i));
    }
    for (int32_t i = 0; i < TalentCount; ++i) {
        txt_talentList[i] = binder.Required<eng::Text>("txt_talent_" + std::to_string(i));
        txt_des_talentList[i] = binder.Required<eng::Text>("txt_des_talent_" + std::to_string(i));
    }
    jobContent = binder.RequiredNode("jobContent");
    talenContent = binder.RequiredNode("talenContent");
    likeContent = binder.RequiredNode("likeContent");
    bgm_open = binder.RequiredNode("bgm_open");
    bgm_close = binder.RequiredNode("bgm_close");
    se_open = binder.RequiredNode("se_open");
    se_close = binder.RequiredNode("se_close");
    btn_toHome = binder.Required<eng::Button>("btn_toHome");
    btn_die = binder.Required<eng::Button>("btn_die");
    btn_BGM = binder.Required<eng::Button>("btn_BGM");
    btn_SE = binder.Required<eng::Button>("btn_SE");
    btn_boosGM = binder.Required<eng::Button>("btn_boosGM");
    btn_gangsGM = binder.Required<eng::Button>("btn_gangsGM");
    btn_thiefGM = binder.Required<eng::Button>("btn_thiefGM");
    btn_busseGM = binder.Required<eng::Button>("btn_busseGM");
    btn_gambelGM = binder.Required<eng::Button>("btn_gambelGM");
}
