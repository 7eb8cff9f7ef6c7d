#pragma once
#include <optional>
#include <string>

#include "game/data/StoreService.h"

// The desktop's store, a simulation of our own: the account is a local profile kept in the
// writable folder (kFileName, its openid and name only; no token is kept). Without a profile
// there is no account logged in; the store's login makes one with a new openid. The gate
// answers at once with the code of the setting "store.gateResultCode" (500, admitted, by
// default).
class SimulatedStore : public StoreService {
public:
    static constexpr const char* kFileName = "store-account.json";
    static constexpr int kAdmitted = 500;
    static constexpr int kNoAccount = 1;
    static constexpr int kNotWritten = 2;

    // `folder`: where the profile lives (the writable folder in play).
    explicit SimulatedStore(std::string folder);

    void InitLogin(const std::string&) override {}
    void InitCommunity(const std::string&) override {}
    void InitCommunity(const std::string&, bool) override {}
    void InitFloatingEntry(const std::string&, const std::string&, bool) override {}

    eng::Future<Reply<std::string>> CurrentAccessToken() override;
    eng::Future<Reply<Profile>> CurrentProfile() override;
    eng::Future<Reply<Profile>> FetchProfile() override;
    eng::Future<Reply<Profile>> Login() override;

    void InitGate(const GateConfig& config, GateCallback callback) override;
    void StartGate(const std::string& identifier) override;
    void EnterGame() override {}
    void ShowFloatingEntry() override {}

    std::string ProfilePath() const;

private:
    // The kept profile; nullopt when there is none or it does not read as one.
    std::optional<Profile> ReadProfile() const;
    Reply<Profile> ProfileReply() const;

    std::string folder_;
    GateCallback gateCallback_;
    // A token of this session, made when an account is first asked for.
    std::string sessionToken_;
};
