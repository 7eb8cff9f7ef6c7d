#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Future.h"
#include "engine/net/HttpClient.h"

// One object of the cloud store: its values by key.
class CloudObject {
public:
    explicit CloudObject(nlohmann::json values) : values_(std::move(values)) {}

    // The value's text form: a text as it stands, any other value written as JSON; nullopt
    // when the object has no such key.
    std::optional<std::string> Text(std::string_view key) const;
    const nlohmann::json& Values() const { return values_; }

private:
    nlohmann::json values_;
};

// What a request to the store brought: the objects, or why there are none.
struct CloudReply {
    std::vector<CloudObject> objects;
    std::string error;  // empty when the request succeeded

    bool Ok() const { return error.empty(); }
    static CloudReply Failure(std::string why);
};

// The client of the cloud object store, over a REST shape of our own:
//   GET {server}/classes/{class}/{objectId}  answers the object, a JSON object;
//   GET {server}/classes/{class}             answers {"results": [object, ...]};
// both carry the client id and token as the headers "X-Client-Id" and "X-Client-Token". An
// answer counts only with status 200 and a body of that shape within kMaxAnswerBytes; class
// names and object ids are letters, digits, '_' and '-' only, so no setting can change the
// path. Requests complete on the main thread; destroying the store cancels those pending.
class CloudStore {
public:
    struct Account {
        std::string server;  // http or https address; empty: no server
        std::string clientId;
        std::string token;
        std::chrono::milliseconds timeout{3000};
    };
    static constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

    // The account of the settings (PathConstant).
    static Account FromSettings();

    CloudStore(eng::Engine& engine, Account account);

    // Whether a server is configured; without one every request fails at once.
    bool Configured() const { return !account_.server.empty(); }
    eng::Future<CloudReply> FetchObject(std::string_view className, std::string_view objectId);
    eng::Future<CloudReply> QueryClass(std::string_view className);

    // True for a non-empty name of at most 64 letters, digits, '_' and '-'.
    static bool IsSafeName(std::string_view name);

private:
    eng::Future<CloudReply> Send(const std::string& path, bool list);
    static CloudReply Read(const eng::HttpResponse& response, bool list);

    eng::HttpClient client_;
    Account account_;
};
