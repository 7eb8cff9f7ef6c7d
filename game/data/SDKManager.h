#pragma once
#include <optional>
#include <string>

#include "engine/core/Args.h"
#include "engine/core/Node.h"
#include "engine/net/Reachability.h"
#include "game/data/ToponADManager.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/SingletonMono.h"

class ScreenBase;

// The one gate of rewarded videos. Every feature a video pays for asks here and learns the
// outcome only from EventDef.AdReward, whose slots are [ADRewardType, std::optional<std::string>]
// (the type and extra text of the request; read them with Reward()):
//
//     SDKManager::Instance().WatchRewardAD(ADRewardType::DoubleCard, std::nullopt, this);
//     EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &DrawCardPanel::OnAdReward));
//     void DrawCardPanel::OnAdReward(const eng::Args& args) {
//         if (SDKManager::Reward(args).type != ADRewardType::DoubleCard) return;
//         ...
//     }
//
// With advertising off (the start-up switch isOpenAD) every request is granted at once, before
// WatchRewardAD returns. With it on and no network, the request is refused with a notice and
// nothing is raised. Otherwise the video service shows a video; a skipped or failed video
// raises nothing, so a screen must not wait for an answer to go on. A finished video raises
// the event once, one frame later at most, for the latest request only, and only while the
// requesting screen (when given) is still open.
class SDKManager : public SingletonMono<SDKManager> {
    ENG_COMPONENT(SDKManager)
public:
    struct AdReward {
        ADRewardType type = ADRewardType::None;
        std::optional<std::string> extraContent;
        bool operator==(const AdReward&) const = default;
    };

    // The glue, added by InitSdk; null while advertising is off or before start-up ran.
    eng::CompRef<ToponADManager> toponAdManager;
    // Decides "no network"; tests point its probe at a local address.
    eng::Reachability network;

    // Once, during start-up: adds and starts the glue unless advertising is off.
    void InitSdk();
    void WatchRewardAD(ADRewardType type, std::optional<std::string> extraContent = std::nullopt,
                       const ScreenBase* requester = nullptr);

    // The start-up switch: the start-up object's, or the settings' before it exists.
    static bool IsOpenAD();
    // The slots of EventDef.AdReward.
    static eng::Args MakeRewardArgs(ADRewardType type, std::optional<std::string> extraContent);
    static AdReward Reward(const eng::Args& args);
};
