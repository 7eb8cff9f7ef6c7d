#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// What the game needs of a rewarded-video advertising service: an account to initialise with,
// placements it loads and reloads by itself once they are on its automatic loading list, a
// check for a loaded video, scenarios, and the show of a loaded video. It reports what happens
// through the listener; the reward may be reported on any thread.
class RewardedVideoService {
public:
    // One show of a video, numbered by the service from 1; 0 is no show.
    using ShowId = uint64_t;

    struct Event {
        std::string placementId;
        ShowId showId = 0;
        // The service's reason for a failure; empty otherwise.
        std::string errorCode;
    };
    using Callback = std::function<void(const Event&)>;

    // Every callback may be left empty.
    struct Listener {
        Callback onClick;
        Callback onClose;
        Callback onLoad;
        Callback onLoadFail;
        Callback onVideoStart;
        // The video was watched to its end: the viewer has earned the reward. Once per show.
        Callback onReward;
        Callback onVideoFail;
    };

    virtual ~RewardedVideoService() = default;

    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    virtual void SetLogDebug(bool on) = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void AddAutoLoadPlacement(const std::string& placementId) = 0;
    // Whether the automatically loaded placement has a video ready to show.
    virtual bool AutoLoadAdReady(const std::string& placementId) = 0;
    virtual void EntryScenario(const std::string& placementId, const std::string& scenarioId) = 0;
    // Shows the placement's loaded video, with extra text pairs for the service (may be empty).
    virtual ShowId ShowAutoAd(const std::string& placementId, const std::map<std::string, std::string>& extras) = 0;
};
