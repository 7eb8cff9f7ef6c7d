#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/data/RewardedVideoService.h"

// The desktop's rewarded-video service, a simulation of our own: a placement on the automatic
// loading list has a video ready kLoadSeconds (real time) after it was added or last shown;
// showing it opens the video overlay (RewardVideoPanel) on the top layer for kVideoSeconds.
// Watching to the end reports the reward and then the close; a skip reports only the close;
// an overlay that cannot open reports a video failure. Every report runs on the main thread.
class SimulatedRewardedVideo : public RewardedVideoService {
public:
    static constexpr float kLoadSeconds = 1.f;
    static constexpr float kVideoSeconds = 5.f;

    SimulatedRewardedVideo();

    void Init(const std::string& appId, const std::string& appKey) override;
    void SetLogDebug(bool on) override { debugLog_ = on; }
    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void AddAutoLoadPlacement(const std::string& placementId) override;
    bool AutoLoadAdReady(const std::string& placementId) override;
    void EntryScenario(const std::string& placementId, const std::string& scenarioId) override;
    ShowId ShowAutoAd(const std::string& placementId, const std::map<std::string, std::string>& extras) override;

private:
    struct Placement {
        double readyAt = 0;
        // The load has been reported since the last show.
        bool loadReported = false;
    };

    void Report(const Callback Listener::*callback, const Event& event) const;
    void DebugLog(const std::string& line) const;

    bool debugLog_ = false;
    Listener listener_;
    std::map<std::string, Placement> autoLoad_;
    ShowId lastShow_ = 0;
    // Expires with the service, so an overlay that outlives it reports nothing.
    std::shared_ptr<int> alive_;
};
