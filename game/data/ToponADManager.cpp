/*
 * Shows rewarded videos and turns a finished one into an AdReward event. InitAD sets up the
 * service, its listener and the per-frame check; TryToWatchAD records a request and the id of the
 * show that serves it. onReward may run on another thread, so it leaves just a show id and a flag
 * in atomics. CheckIsADComplete picks them up on a later frame and compares them with the request
 * before raising the event.
 */
#include "game/data/ToponADManager.h"

#include "engine/core/Log.h"
#include "game/data/SDKManager.h"
#include "game/data/SimulatedRewardedVideo.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/PanelManager.h"
#include "game/framework/ScreenBase.h"
#include "game/framework/SettingConstant.h"

namespace {

// A service report that only needs its log line.
RewardedVideoService::Callback LogLine(const char* text, bool withCode = false) {
    // The lambda keeps the pointer and not a copy of the text, so callers must pass text that
    // outlives the listener, such as a string literal.
    return [text, withCode](const RewardedVideoService::Event& event) {
        if (withCode) eng::Log::Info("{}{}--erg.code:{}", text, event.placementId, event.errorCode);
        else eng::Log::Info("{}{}", text, event.placementId);
    };
}

}  // namespace

void ToponADManager::ReadSettings() {
    AppId = GameSettings::GetString("/ads/appId");
    AppKey = GameSettings::GetString("/ads/appKey");
    mPlacementId_rewardvideo_all = GameSettings::GetString("/ads/rewardVideoPlacementId");
}

void ToponADManager::InitAD() {
    ReadSettings();
    if (!service) service = std::make_unique<SimulatedRewardedVideo>();
    // Bound to this component: the check goes with it.
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &ToponADManager::CheckIsADComplete),
                                         GameUpdateMgr::UpdaterType::Update);
    service->SetLogDebug(true);
    service->Init(AppId, AppKey);
    AddAutoLoadAdPlacementID();
    eng::Log::Info("广告初始化完成");
}

void ToponADManager::AddAutoLoadAdPlacementID() {
    RewardedVideoService::Listener listener;
    listener.onClick = LogLine("Developer callback onInterstitialAdClick :");
    listener.onClose = LogLine("Developer callback onInterstitialAdClose :");
    listener.onLoad = LogLine("Developer callback onInterstitialAdLoad :");
    listener.onLoadFail = LogLine("Developer callback onInterstitialAdLoadFail :", true);
    listener.onVideoStart = LogLine("Developer callback onInterstitialAdShow :");
    // A weak-style lookup at call time: when the component is gone, Get gives null and the reward
    // is ignored.
    listener.onReward = [ref = eng::CompRef<ToponADManager>(this)](const RewardedVideoService::Event& event) {
        if (ToponADManager* glue = ref.Get()) glue->onReward(event);
    };
    listener.onVideoFail = LogLine("Developer callback onInterstitialAdFailedToShow :");
    service->SetListener(std::move(listener));
    service->AddAutoLoadPlacement(mPlacementId_rewardvideo_all);
}

void ToponADManager::TryToWatchAD(ADRewardType type, std::optional<std::string> extraText, const ScreenBase* asking) {
    curType = type;
    extraContent = std::move(extraText);
    // From here on a reward of the previous show no longer matches, even if this request ends
    // below with no video ready.
    servingShow = 0;
    requester = asking;
    requesterNamed = asking != nullptr;
    eng::Log::Info("{} 额外内容{}", EnumName(type), extraContent.value_or(""));
    // The request fields stay set on this exit, but servingShow is 0, so nothing can be paid for
    // it.
    if (!service || !service->AutoLoadAdReady(mPlacementId_rewardvideo_all)) {
        PanelManager::Instance().OpenFloatWindow("广告正在加载中，请稍后...");
        return;
    }
    eng::Log::Info("加载了视频 直接展示");
    if (const std::string* scenario = SettingConstant::adScenarioDic.Find(type)) {
        service->EntryScenario(mPlacementId_rewardvideo_all, *scenario);
        // The scenario goes to the service twice, as an entry report and as the show's extra data.
        // The returned id is what a later reward must carry.
        servingShow = service->ShowAutoAd(mPlacementId_rewardvideo_all, {{"Scenario", *scenario}});
    } else {
        servingShow = service->ShowAutoAd(mPlacementId_rewardvideo_all, {});
    }
}

void ToponADManager::onReward(const RewardedVideoService::Event& event) {
    // The id is stored before the flag, so a check that sees the flag also sees this id.
    rewardedShow.store(event.showId);
    handleReward.store(true);
}

void ToponADManager::CheckIsADComplete() {
    // Reading and clearing in one step keeps a reward that arrives during the check marked for the
    // next frame.
    if (!handleReward.exchange(false)) return;
    const RewardedVideoService::ShowId show = rewardedShow.load();
    // The test for 0 matters because servingShow is also 0 when idle, and the two would otherwise
    // match. With show 7 being served, a late reward of show 6 is dropped.
    if (show == 0 || show != servingShow) {
        eng::Log::Info("视频奖励已丢弃：它不属于正在服务的请求");
        return;
    }
    // Cleared before the event, so a second reward of this show finds no match and a request made
    // by an event handler keeps its own new id.
    servingShow = 0;
    // A null requester can mean that no screen was named or that the screen is gone;
    // requesterNamed tells the two apart.
    if (requesterNamed && !(requester.Get() && requester->IsOpen())) {
        eng::Log::Info("视频奖励已丢弃：请求它的界面已关闭");
        return;
    }
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(curType, extraContent));
}
