#pragma once
#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Routine.h"
#include "game/data/StoreService.h"
#include "game/framework/SingletonMono.h"

class LoginPanel;

// The store login and the age and play-time gate, started once the start menu is open when
// the start-up switch isOpenTapTapLogin is set. It tries the account already logged in; without
// one the login screen opens on the hit layer. With an account's openid (else the identifier
// kept in the save, else a new random one) the gate starts; its verdict 500 lets the player in
// (the identifier is saved at the first admission), any other closes the game.
class TapLoginManager : public SingletonMono<TapLoginManager> {
    ENG_COMPONENT(TapLoginManager)
public:
    // The code of a login the player broke off: the login screen stays, nothing further.
    static constexpr int kLoginCancelled = 80002;
    static constexpr int kAdmitted = 500;

    eng::CompRef<LoginPanel> login;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;
    // The identifier presented to the gate.
    std::string userIdentifier;

    // The store; the desktop's simulated one (in the writable folder) unless one was set before
    // Initial.
    std::unique_ptr<StoreService> service;

    void Initial();
    eng::Routine CheckIsLogin();
    eng::Routine Login();
    eng::Routine CheckAntiAddiction();
    void RealName();

private:
    void OpenLogin();
    void OnGateResult(int code, const std::string& message);
};
