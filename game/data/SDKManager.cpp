/*
 * Decides whether a rewarded video is asked for, granted at once or refused. InitSdk adds the
 * ToponADManager to this node, and WatchRewardAD forwards to it once the switch, the network and
 * the manager's presence have been checked. MakeRewardArgs and Reward write and read the same two
 * slots, so their order and types must change together.
 */
#include "game/data/SDKManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/GameManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/PanelManager.h"

bool SDKManager::IsOpenAD() {
    if (const GameManager* startUp = GameManager::Instance()) return startUp->isOpenAD;
    return GameSettings::GetBool("/startup/isOpenAD");
}

eng::Args SDKManager::MakeRewardArgs(ADRewardType type, std::optional<std::string> extraContent) {
    return {type, std::move(extraContent)};
}

SDKManager::AdReward SDKManager::Reward(const eng::Args& args) {
    return {eng::Arg<ADRewardType>(args, 0, "AdReward"), eng::Arg<std::optional<std::string>>(args, 1, "AdReward")};
}

void SDKManager::InitSdk() {
    if (!IsOpenAD()) {
        eng::Log::Error("跳过sdk初始化");
        return;
    }
    // A repeated call keeps the first manager instead of adding a second component.
    if (toponAdManager) {
        eng::Log::Error("sdk已经初始化过");
        return;
    }
    toponAdManager = GetNode()->AddComponent<ToponADManager>();
    toponAdManager->InitAD();
    eng::Log::Info("sdk初始化完成");
}

void SDKManager::WatchRewardAD(ADRewardType type, std::optional<std::string> extraContent, const ScreenBase* requester) {
    if (!IsOpenAD()) {
        // The requester is not consulted on this path.
        EventCenter::Call(EventDef::AdReward, MakeRewardArgs(type, std::move(extraContent)));
        return;
    }
    // Tested before the manager, so an offline player gets the network notice even before InitSdk
    // has run.
    if (!network.IsReachable()) {
        eng::Log::Info("无网络环境");
        PanelManager::Instance().OpenFloatWindow("当前网络环境不稳定，请稍后再试");
        return;
    }
    if (!toponAdManager) {
        // Start-up has not set the service up: there is no video to show yet.
        eng::Log::Error("广告服务尚未初始化");
        PanelManager::Instance().OpenFloatWindow("广告正在加载中，请稍后...");
        return;
    }
    toponAdManager->TryToWatchAD(type, std::move(extraContent), requester);
}
