#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/data/RewardedVideoService.h"
#include "game/framework/ADRewardType.h"

class ScreenBase;

// The glue between the game and the rewarded-video service, on the SDKManager's object. It
// serves one request at a time: a new request replaces the one being served, whose video (if
// it still plays) can no longer pay. The service's reward callback may come on any thread and
// only marks the reward; the per-frame check raises EventDef.AdReward [type, extra text] on the
// main thread, at most once per request, and only while the screen that asked (when one was
// named) is still open. A reward that belongs to no request being served is dropped with one
// log line.
class ToponADManager : public eng::Component {
    ENG_COMPONENT(ToponADManager)
public:
    // Deployment settings, read by InitAD.
    std::string AppId;
    std::string AppKey;
    std::string mPlacementId_rewardvideo_all;

    // The request being served.
    ADRewardType curType = ADRewardType::None;
    std::optional<std::string> extraContent;
    // Set by the reward callback, cleared when the check has handled it.
    std::atomic<bool> handleReward{false};

    // The service; the desktop's simulated one unless one was set before InitAD.
    std::unique_ptr<RewardedVideoService> service;

    void InitAD();
    void AddAutoLoadAdPlacementID();
    void TryToWatchAD(ADRewardType type, std::optional<std::string> extraText, const ScreenBase* requester = nullptr);
    // The service's reward callback; safe on any thread.
    void onReward(const RewardedVideoService::Event& event);
    // Every frame: raises the marked reward for the request it belongs to.
    void CheckIsADComplete();

private:
    void ReadSettings();

    // The show paying for the request being served; 0 when nothing is being shown for it.
    RewardedVideoService::ShowId servingShow = 0;
    // The screen that asked, when one was named.
    eng::CompRef<const ScreenBase> requester;
    bool requesterNamed = false;
    std::atomic<RewardedVideoService::ShowId> rewardedShow{0};
};
