#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Future.h"

// What the game needs of the store it is distributed through: an account (its access token and
// profile, or the store's own login) and the store's age and play-time gate. Every asynchronous
// answer arrives on the main thread.
class StoreService {
public:
    struct Error {
        int code = 0;
        std::string message;
    };
    struct Profile {
        std::string openid;
        std::string name;
    };
    // A value, or the store's error.
    template <typename T>
    struct Reply {
        std::optional<T> value;
        Error error;
        bool Ok() const { return value.has_value(); }
        static Reply Failure(int code, std::string message) { return {std::nullopt, {code, std::move(message)}}; }
    };

    struct GateConfig {
        std::string gameId;
        bool showSwitchAccount = false;
    };
    // The gate's verdict: a code and a message.
    using GateCallback = std::function<void(int code, const std::string& message)>;

    virtual ~StoreService() = default;

    virtual void InitLogin(const std::string& clientId) = 0;
    virtual void InitCommunity(const std::string& clientId) = 0;
    virtual void InitCommunity(const std::string& clientId, bool enabled) = 0;
    virtual void InitFloatingEntry(const std::string& clientId, const std::string& clientToken, bool enabled) = 0;

    virtual eng::Future<Reply<std::string>> CurrentAccessToken() = 0;
    virtual eng::Future<Reply<Profile>> CurrentProfile() = 0;
    virtual eng::Future<Reply<Profile>> FetchProfile() = 0;
    virtual eng::Future<Reply<Profile>> Login() = 0;

    virtual void InitGate(const GateConfig& config, GateCallback callback) = 0;
    virtual void StartGate(const std::string& identifier) = 0;
    virtual void EnterGame() = 0;
    virtual void ShowFloatingEntry() = 0;
};
