/*
 * Turns a class name, with or without an object id, into one GET request and the answer into a
 * CloudReply. Both fetch methods check the account and the names first and answer through Refused
 * if these fail; otherwise Send starts the request and Read judges the response. Every path ends
 * in a future holding either objects or an error text, so callers wait in one way only.
 */
#include "game/data/CloudStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/JsonReader.h"
#include "game/framework/PathConstant.h"

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr const char* kNoServer = "未配置云存储服务器";

// The answer's objects: the one object, or every entry of "results".
std::optional<std::vector<CloudObject>> ObjectsOf(const nlohmann::json& body, bool list) {
    std::vector<CloudObject> objects;
    if (!list) {
        if (!body.is_object()) return std::nullopt;
        objects.emplace_back(body);
        return objects;
    }
    // find is called on an object alone; for any other body the next line stops at is_object()
    // before the iterators are compared.
    const auto results = body.is_object() ? body.find("results") : body.end();
    if (!body.is_object() || results == body.end() || !results->is_array()) return std::nullopt;
    for (const nlohmann::json& entry : *results) {
        // One entry that is no object rejects the whole list, while an empty "results" array
        // passes as a success with no objects.
        if (!entry.is_object()) return std::nullopt;
        objects.emplace_back(entry);
    }
    return objects;
}

// A reply that is there at once.
eng::Future<CloudReply> Refused(std::string why) {
    eng::Promise<CloudReply> promise;
    promise.SetValue(CloudReply::Failure(std::move(why)));
    return promise.GetFuture();
}

}  // namespace

std::optional<std::string> CloudObject::Text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Ok() judges by the text alone, so why must not be empty.
CloudReply CloudReply::Failure(std::string why) { return CloudReply{{}, std::move(why)}; }

CloudStore::Account CloudStore::FromSettings() {
    // Trailing slashes go because the request paths begin with their own; a server text made of
    // slashes alone becomes empty and counts as not configured.
    std::string server = PathConstant::serverURL;
    while (!server.empty() && server.back() == '/') server.pop_back();
    return {std::move(server), PathConstant::clientID, PathConstant::tokenID,
            std::chrono::milliseconds(PathConstant::cloudTimeoutMs)};
}

CloudStore::CloudStore(eng::Engine& engine, Account account) : client_(engine), account_(std::move(account)) {}

bool CloudStore::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

eng::Future<CloudReply> CloudStore::FetchObject(std::string_view className, std::string_view objectId) {
    if (!Configured()) return Refused(kNoServer);
    if (!IsSafeName(className) || !IsSafeName(objectId)) return Refused("对象类名或编号不合规");
    return Send("/classes/" + std::string(className) + "/" + std::string(objectId), false);
}

eng::Future<CloudReply> CloudStore::QueryClass(std::string_view className) {
    if (!Configured()) return Refused(kNoServer);
    if (!IsSafeName(className)) return Refused("对象类名不合规");
    return Send("/classes/" + std::string(className), true);
}

eng::Future<CloudReply> CloudStore::Send(const std::string& path, bool list) {
    eng::Promise<CloudReply> promise;
    eng::HttpRequest request;
    request.url = account_.server + path;
    request.headers = {{"X-Client-Id", account_.clientId}, {"X-Client-Token", account_.token}};
    request.connectTimeout = account_.timeout;
    request.totalTimeout = account_.timeout;
    request.maxBodyBytes = kMaxAnswerBytes;
    // With no redirects allowed, the id and token headers stay with the configured server.
    request.maxRedirects = 0;
    // The callback holds its own copy of the promise and calls the static Read, so it uses nothing
    // of the store.
    client_.Get(request, [promise, list](const eng::HttpResponse& response) { promise.SetValue(Read(response, list)); });
    return promise.GetFuture();
}

CloudReply CloudStore::Read(const eng::HttpResponse& response, bool list) {
    if (response.Failed()) return CloudReply::Failure(response.errorText);
    if (response.status != 200) return CloudReply::Failure("服务器回答状态" + std::to_string(response.status));
    std::string why;
    const auto body = eng::JsonReader::Parse(response.body, &why);
    if (!body) return CloudReply::Failure("回答不是JSON：" + why);
    auto objects = ObjectsOf(*body, list);
    if (!objects) return CloudReply::Failure(list ? "回答缺少对象列表results" : "回答不是一个对象");
    return CloudReply{std::move(*objects), {}};
}
