/*
 * Runs a pass that a rewarded video switches on and that then pays out against a date taken from
 * the network. CurrentState derives the state from two saved flags, and Intial draws the page from
 * it, so a change sets the flags first and then calls Intial. A button press goes either to the ad
 * SDK, whose answer returns as the AdReward event, or to GetFate, which starts a coroutine that
 * waits for the date. Closing the page cancels that request and removes the video listener.
 */
#include "game/story/HappyPlayPanel.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "proto/SaveData.pb.h"

namespace {

EventCenter::Handler VideoHandler(HappyPlayPanel* panel) {
    return EventCenter::Handler::Bind(panel, &HappyPlayPanel::OnAdReward);
}

void Notice(const char* text) { PanelManager::Instance().OpenFloatWindow(text); }

}  // namespace

eng::Args HappyPlayPanel::MakeArgs(ProtoBuf::PlayerModel* player) { return {player}; }

void HappyPlayPanel::DataInit(const eng::Args& args) { player = eng::Arg<ProtoBuf::PlayerModel*>(args, 0, "HappyPlayPanel"); }

void HappyPlayPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_getCard, [this] { OnButton(); });
    AddBtnListener(btn_getFate, [this] { OnButton(); });
    Intial();
}

void HappyPlayPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    // The request is cancelled on closing, since its continuation would redraw this page and grant
    // the reward.
    networkDate.Cancel();
    StopListeningToVideos();
    EventCenter::Call(EventDef::HappyCardInitial);
}

// The pass flag is tested first, so the claim flag counts only once the pass is on. A missing
// player reads as Off.
HappyPlayPanel::State HappyPlayPanel::CurrentState() const {
    if (!player || !player->isbuyhappycard()) return State::Off;
    return player->iscangethappyreward() ? State::Open : State::Taken;
}

void HappyPlayPanel::Intial() {
    const State state = CurrentState();
    obj_adImage->SetActive(state == State::Off);
    switch (state) {
        case State::Off:
            ShowButtons(true, "免费激活", OpenColour, "可领取");
            // Ad results matter only while the pass is off, so the listener is added in this state
            // alone; OnAdReward removes it before drawing the next one.
            EventCenter::AddListener(EventDef::AdReward, VideoHandler(this));
            break;
        case State::Open:
            ShowButtons(true, "领 取", OpenColour, "可领取");
            break;
        case State::Taken:
            ShowButtons(false, "已领取", TakenColour, "已领取");
            break;
    }
}

void HappyPlayPanel::ShowButtons(bool interactable, const char* buttonText, const char* colour, const char* fateText) {
    btn_getCard->SetInteractable(interactable);
    btn_getFate->SetInteractable(interactable);
    txt_curBtnStatus->SetText(buttonText);
    // A colour string that can't be parsed falls back to white.
    txt_curBtnStatus->SetColor(eng::Color::FromHex(colour).value_or(eng::Color::White()));
    txt_curFateStatus->SetText(fateText);
}

void HappyPlayPanel::OnButton() {
    if (CurrentState() == State::Off) SDKManager::Instance().WatchRewardAD(ADRewardType::HappyPlay, std::nullopt, this);
    else GetFate();
}

void HappyPlayPanel::OnAdReward(const eng::Args& args) {
    // AdReward carries a type, and a reward of another type must not switch on the pass.
    if (SDKManager::Reward(args).type != ADRewardType::HappyPlay || !player) return;
    // Setting both flags leads straight to the Open state, so the first claim is available at
    // once. They are saved before the page is redrawn and the event raised.
    player->set_isbuyhappycard(true);
    player->set_iscangethappyreward(true);
    DataManager::Instance().SaveData();
    StopListeningToVideos();
    Intial();
    EventCenter::Call(EventDef::GetHappyCard);
}

void HappyPlayPanel::GetFate() {
    // The Open state implies a non-null player, which SaveOnlineTime relies on. A pending request
    // stops a second tap from claiming twice.
    if (CurrentState() != State::Open || networkDate.Pending()) return;
    if (!SDKManager::Instance().network.IsReachable()) {
        eng::Log::Info("无网络环境");
        Notice("当前网络环境不稳定，请稍后再试");
        return;
    }
    StartRoutine(SaveOnlineTime());
}

eng::Routine HappyPlayPanel::SaveOnlineTime() {
    const eng::HttpResponse response = co_await networkDate.Request(onlineTimeTimeout);
    if (response.error == eng::HttpError::Timeout) {
        eng::Log::Error("无法获取服务器");
        Notice("无法连接网络，请稍后再试");
        co_return;
    }
    // Other failures, a reply without the header and a date that can't be read all end as an empty
    // date and share the notice below. Both flags stay untouched, so the player can try again.
    const std::optional<std::string> header = response.Failed() ? std::nullopt : response.Header("DATE");
    const std::optional<SelfTime::DateTime> date = header ? SelfTime::FormattingGMT(*header) : std::nullopt;
    if (!date) {
        eng::Log::Error("没有获取到key为DATE对应的Value值...");
        Notice("网络波动，请稍后再试...");
        co_return;
    }
    currentTime = date;
    // The claim time is stored as whole seconds since the clock's epoch; any fraction is cut off.
    player->set_lasttimetogethappyreward(std::chrono::duration_cast<std::chrono::seconds>(date->time_since_epoch()).count());
    // The claim is closed and the buttons disabled before the reward is handed out, so it can't be
    // claimed again from this page.
    player->set_iscangethappyreward(false);
    Intial();
    PanelManager::Instance().OpenEventHappenPanel("获得奖励", std::string(ClaimEffect), std::nullopt);
}

void HappyPlayPanel::StopListeningToVideos() { EventCenter::RemoveListener(EventDef::AdReward, VideoHandler(this)); }

void HappyPlayPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_curFateStatus = binder.Required<eng::Text>("txt_curFateStatus");
    txt_curBtnStatus = binder.Required<eng::Text>("txt_curBtnStatus");
    obj_adImage = binder.RequiredNode("obj_adImage");
    btn_getCard = binder.Required<eng::Button>("btn_getCard");
    btn_getFate = binder.Required<eng::Button>("btn_getFate");
}
