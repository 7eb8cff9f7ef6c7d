/*
 * Leads the player from the start-up check to the gate's verdict. Initial prepares the store and
 * starts CheckIsLogin; a usable account goes straight on to CheckAntiAddiction, otherwise the
 * login screen opens and Login joins the same path later. Both routes pass the openid along in
 * userIdentifier, and the verdict comes back through OnGateResult. Initial has to run first,
 * because the routines use service without a null check.
 */
#include "game/data/TapLoginManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/Guid.h"
#include "game/data/LoginPanel.h"
#include "game/data/SimulatedStore.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/model/PlayerProxy.h"

void TapLoginManager::Initial() {
    if (!service) service = std::make_unique<SimulatedStore>(eng::Application::PersistentDataPath());
    service->InitLogin(PathConstant::clientID);
    service->InitCommunity(PathConstant::clientID);
    service->InitCommunity(PathConstant::clientID, true);
    service->InitFloatingEntry(PathConstant::clientID, PathConstant::tokenID, true);
    StartRoutine(CheckIsLogin());
    eng::Log::Info("商店服务已初始化");
}

eng::Routine TapLoginManager::CheckIsLogin() {
    // The future is a named local, so it stays in the coroutine's frame as long as the reference
    // taken from it below.
    const auto token = service->CurrentAccessToken();
    const auto& tokenReply = co_await token;
    if (!tokenReply.Ok()) co_return OpenLogin();
    const auto profile = service->CurrentProfile();
    const auto& profileReply = co_await profile;
    if (!profileReply.Ok()) co_return OpenLogin();
    userIdentifier = profileReply.value->openid;
    const auto fresh = service->FetchProfile();
    const auto& freshReply = co_await fresh;
    if (!freshReply.Ok()) co_return OpenLogin();
    StartRoutine(CheckAntiAddiction());
}

void TapLoginManager::OpenLogin() {
    PanelManager& panels = PanelManager::Instance();
    login = panels.OpenPanel<LoginPanel>(panels.GetParentOfPanel(PanelType::HitPanel), true, {});
}

eng::Routine TapLoginManager::Login() {
    const auto attempt = service->Login();
    const auto& attemptReply = co_await attempt;
    if (!attemptReply.Ok()) {
        eng::Log::Error("encounter exception:{} message:{}", attemptReply.error.code, attemptReply.error.message);
        // Any other error is just logged; the profile reply below then decides whether the player
        // gets on.
        if (attemptReply.error.code == kLoginCancelled) co_return;
    }
    const auto profile = service->FetchProfile();
    const auto& profileReply = co_await profile;
    // Without a profile the login screen stays, and the player may try again.
    if (!profileReply.Ok()) co_return;
    userIdentifier = profileReply.value->openid;
    StartRoutine(CheckAntiAddiction());
    if (LoginPanel* screen = login.Get()) screen->Closed();
}

eng::Routine TapLoginManager::CheckAntiAddiction() {
    // An openid set by either login route wins; the saved identifier comes next, and a new one is
    // made when both are empty.
    if (userIdentifier.empty()) {
        const std::string& kept = DataManager::PlayerProxy->UserIdentifier();
        userIdentifier = kept.empty() ? Guid::NewText() : kept;
    }
    // The callback is handed over a frame before StartGate, since a store may answer within that
    // very call.
    service->InitGate({PathConstant::clientID, showSwitchAccount},
                      [this](int code, const std::string& message) { OnGateResult(code, message); });
    co_await eng::NextFrame{};
    RealName();
}

void TapLoginManager::RealName() { service->StartGate(userIdentifier); }

void TapLoginManager::OnGateResult(int code, const std::string& message) {
    if (code != kAdmitted) {
        eng::Log::Error("code: {} error Message: {}", code, message);
        eng::Application::Quit();
        return;
    }
    // An identifier already in the save is never replaced here, even when the gate was started
    // with a different openid.
    if (DataManager::PlayerProxy->UserIdentifier().empty()) {
        DataManager::PlayerProxy->SetUserIdentifier(userIdentifier);
        DataManager::Instance().SaveData();
    }
    service->ShowFloatingEntry();
    service->EnterGame();
}
