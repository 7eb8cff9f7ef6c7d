/*
 * Plays a two-page picture sequence, one picture per tap, then hands over to the run. index and
 * pageIndex hold the place in the sequence: OnOpenIng resets them and notes where the pictures
 * start, and ShowPicture advances them until it closes the panel. OnCloseIng opens what comes next
 * and calls ResetPictures last. The next opening relies on that, because OnOpenIng restores
 * neither positions nor alpha nor page visibility itself.
 */
#include "game/story/ComicPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameModelType.h"
#include "game/framework/PanelManager.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// RoleData.isHappyPlayCardGet while the daily pass's gift of the run is still to be handed out.
constexpr int32_t HappyGiftDue = 2;

// Null without a save. The pointer leads into the save's own message, so writing through it
// changes the save; the mutable_ calls create the record when it is absent.
ProtoBuf::RoleData* RoleRecord() {
    ProtoBuf::SaveData* save = DataManager::Instance().saveData();
    return save ? save->mutable_rolemodel()->mutable_role() : nullptr;
}

}  // namespace

int32_t ComicPanel::StartMoney(int32_t gameModel) {
    switch (static_cast<GameModelType>(gameModel)) {
        case GameModelType::普通模式: return 100;
        case GameModelType::困难模式: return 200;
        case GameModelType::快速模式: return 300;
        // GiveRunStart takes 0 as no payment and skips the money change.
        default: return 0;
    }
}

void ComicPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    index = -1;
    pageIndex = 1;
    // The start positions must be read before ShowPicture slides pictures away from them;
    // ResetPictures puts these values back.
    for (int i = 0; i < PicturesPerPage; ++i) {
        _page1Pos[static_cast<size_t>(i)] = page1List[static_cast<size_t>(i)]->Transform().LocalPosition();
        _page2Pos[static_cast<size_t>(i)] = page2List[static_cast<size_t>(i)]->Transform().LocalPosition();
    }
    AddBtnListener(btn_next, [this] { ShowPicture(); });
    ShowPicture();
}

void ComicPanel::ShowPicture() {
    if (index >= 1 && index <= PicturesPerPage) fading_.Complete();
    ++index;
    // Opening shows index 0 and five taps reach 5. The sixth tap makes index 6, which becomes
    // picture 0 of page 2; six taps later index is 6 again with pageIndex 2, and the panel closes.
    if (index >= PicturesPerPage) {
        if (pageIndex == 2) return Closed();
        index = 0;
        pageIndex = 2;
        page1Content->SetActive(false);
        page2Content->SetActive(true);
    }
    eng::Image* picture = CurrentList()[static_cast<size_t>(index)];
    picture->SetColor(eng::Color(picture->GetColor()).WithAlpha(0));
    fading_ = eng::Tweens::Fade(picture, 1, ShowTime);
    // The target is the parent's origin, so a picture's place in the template is where it enters
    // from.
    eng::Tweens::LocalMove(picture->GetNode(), {0, 0, 0}, ShowTime);
}

void ComicPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    if (!PanelManager::Instance().OpenDialogPanel(IntroDialogue, {})) GiveRunStart();
    PlayerProxy& player = *DataManager::PlayerProxy;
    ProtoBuf::RoleData* role = RoleRecord();
    // Marked before the panel below opens, since that panel receives the same record.
    if (player.IsBuyHappyCard() && role) role->set_ishappyplaycardget(HappyGiftDue);
    PanelManager& manager = PanelManager::Instance();
    manager.OpenPanel(EnumName(PoolType::ScorePanel), manager.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{role});
    AudioManager& audio = AudioManager::Instance();
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home))
        audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    ResetPictures();
}

void ComicPanel::GiveRunStart() {
    eng::Log::Info("正常开始游戏");
    RoleProxy& role = *DataManager::RoleProxy;
    if (const int32_t money = StartMoney(CommonUtil::ToInt32(role.GameModel())); money > 0) role.ChangeMoney(money);
    PlayerProxy& player = *DataManager::PlayerProxy;
    player.ChangeFate(StartFate);
    if (player.IsBuyHappyCard()) player.ChangeFate(StartFate);
}

void ComicPanel::ResetPictures() {
    // Running tweens are stopped before the values are set, or they would go on writing over them.
    // The fade is stopped through its handle, the slides through their nodes.
    fading_.Kill();
    const auto reset = [](std::array<eng::Image*, PicturesPerPage>& list, const std::array<eng::Vec3, PicturesPerPage>& pos) {
        for (size_t i = 0; i < list.size(); ++i) {
            eng::Tweens::Kill(list[i]->GetNode());
            list[i]->Transform().SetLocalPosition(pos[i]);
            list[i]->SetColor(eng::Color(list[i]->GetColor()).WithAlpha(0));
        }
    };
    reset(page1List, _page1Pos);
    reset(page2List, _page2Pos);
    page1Content->SetActive(true);
    page2Content->SetActive(false);
}

void ComicPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_next = binder.Required<eng::Button>("btn_next");
    page1Content = binder.RequiredNode("page1Content");
    page2Content = binder.RequiredNode("page2Content");
    for (int i = 0; i < PicturesPerPage; ++i) {
        // Template names count from 1: slot 0 is img_page1_1.
        const std::string number = std::to_string(i + 1);
        page1List[static_cast<size_t>(i)] = binder.Required<eng::Image>("img_page1_" + number);
        page2List[static_cast<size_t>(i)] = binder.Required<eng::Image>("img_page2_" + number);
    }
}
