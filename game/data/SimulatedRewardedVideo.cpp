/*
 * Imitates an ad service with a clock and an overlay panel. Adding a placement or showing it
 * restarts its timer, and no timer callback exists: the load is noticed and reported when
 * AutoLoadAdReady is next asked. ShowAutoAd hands the overlay two callbacks, which later turn its
 * outcome into listener reports.
 */
#include "game/data/SimulatedRewardedVideo.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RewardVideoPanel.h"

SimulatedRewardedVideo::SimulatedRewardedVideo() : alive_(std::make_shared<int>(0)) {}

void SimulatedRewardedVideo::Init(const std::string& appId, const std::string& appKey) {
    // The account is not checked by the simulation; neither value is logged.
    DebugLog(appId.empty() || appKey.empty() ? "模拟广告服务启动（未设置账号）" : "模拟广告服务启动");
}

void SimulatedRewardedVideo::AddAutoLoadPlacement(const std::string& placementId) {
    autoLoad_[placementId] = {eng::Time::RealtimeSinceStartup() + kLoadSeconds, false};
}

// An id that was not added is never ready. A placement added at 10.0 s answers false until 11.0 s;
// the first call after that reports the load and returns true, later ones just return true.
bool SimulatedRewardedVideo::AutoLoadAdReady(const std::string& placementId) {
    const auto found = autoLoad_.find(placementId);
    if (found == autoLoad_.end()) return false;
    Placement& placement = found->second;
    if (eng::Time::RealtimeSinceStartup() < placement.readyAt) return false;
    // The flag is set before the report goes out, so a listener that asks again from inside onLoad
    // does not cause a second one.
    if (!std::exchange(placement.loadReported, true)) Report(&Listener::onLoad, {placementId, 0, ""});
    return true;
}

void SimulatedRewardedVideo::EntryScenario(const std::string& placementId, const std::string& scenarioId) {
    DebugLog("进入广告场景 " + scenarioId + "：" + placementId);
}

RewardedVideoService::ShowId SimulatedRewardedVideo::ShowAutoAd(const std::string& placementId,
                                                                const std::map<std::string, std::string>& extras) {
    // Ids count up from 1 and tie later reports to their show.
    const ShowId show = ++lastShow_;
    for (const auto& [key, value] : extras) DebugLog("视频附加信息 " + key + "=" + value);
    // The placement reloads by itself after each show.
    autoLoad_[placementId] = {eng::Time::RealtimeSinceStartup() + kLoadSeconds, false};
    const Event event{placementId, show, ""};
    const std::weak_ptr<int> alive = alive_;
    const auto onFinished = [this, alive, event] {
        // Checked before `this` is used, because the overlay may call after the service is gone.
        if (alive.expired()) return;
        Report(&Listener::onReward, event);
        Report(&Listener::onClose, event);
    };
    const auto onForfeited = [this, alive, event] {
        if (!alive.expired()) Report(&Listener::onClose, event);
    };
    PanelManager& panels = PanelManager::Instance();
    const RewardVideoPanel* overlay = panels.OpenPanel<RewardVideoPanel>(
        panels.GetParentOfPanel(PanelType::HitPanel), true, RewardVideoPanel::MakeArgs(kVideoSeconds, onFinished, onForfeited));
    if (!overlay) Report(&Listener::onVideoFail, {placementId, show, "overlay"});
    else Report(&Listener::onVideoStart, event);
    return show;
}

void SimulatedRewardedVideo::Report(const Callback Listener::*callback, const Event& event) const {
    // Events without a registered callback are dropped.
    if (const Callback& report = listener_.*callback) report(event);
}

void SimulatedRewardedVideo::DebugLog(const std::string& line) const {
    if (debugLog_) eng::Log::Info("{}", line);
}
