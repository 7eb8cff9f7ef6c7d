/*
 * Stands in for an online store with one local account, kept as a small JSON file in the given
 * folder. Login writes that file, and the profile and token requests read it again each time, so
 * removing it signs the player out. Every request finishes its work before returning and hands
 * back a future that is already answered. The gate is separate: its verdict comes from the
 * settings.
 */
#include "game/data/SimulatedStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/FileAccess.h"
#include "game/data/Guid.h"
#include "game/framework/GameSettings.h"

namespace {

template <typename T>
eng::Future<T> Answered(T value) {
    eng::Promise<T> promise;
    promise.SetValue(std::move(value));
    return promise.GetFuture();
}

}  // namespace

SimulatedStore::SimulatedStore(std::string folder) : folder_(std::move(folder)) {}

std::string SimulatedStore::ProfilePath() const { return folder_ + "/" + kFileName; }

// A missing file, broken JSON, a value that is not an object and an absent or empty `openid` all
// count as no account. Only the name may be missing and is then empty.
std::optional<StoreService::Profile> SimulatedStore::ReadProfile() const {
    const eng::FileAccess::ReadResult file = eng::FileAccess::Read(ProfilePath());
    if (!file.bytes) return std::nullopt;
    const std::optional<nlohmann::json> values = eng::JsonReader::Parse(*file.bytes);
    if (!values || !values->is_object()) return std::nullopt;
    const auto openid = values->find("openid");
    if (openid == values->end() || !openid->is_string() || openid->get<std::string>().empty()) return std::nullopt;
    return Profile{openid->get<std::string>(), values->value("name", "")};
}

StoreService::Reply<StoreService::Profile> SimulatedStore::ProfileReply() const {
    if (std::optional<Profile> profile = ReadProfile()) return {std::move(profile), {}};
    return Reply<Profile>::Failure(kNoAccount, "没有已登录的账号");
}

eng::Future<StoreService::Reply<std::string>> SimulatedStore::CurrentAccessToken() {
    if (!ReadProfile()) return Answered(Reply<std::string>::Failure(kNoAccount, "没有已登录的账号"));
    // The token lives in memory only: it is made on first request, repeated afterwards, and
    // differs after a restart.
    if (sessionToken_.empty()) sessionToken_ = Guid::NewText();
    return Answered(Reply<std::string>{sessionToken_, {}});
}

eng::Future<StoreService::Reply<StoreService::Profile>> SimulatedStore::CurrentProfile() { return Answered(ProfileReply()); }

eng::Future<StoreService::Reply<StoreService::Profile>> SimulatedStore::FetchProfile() { return Answered(ProfileReply()); }

eng::Future<StoreService::Reply<StoreService::Profile>> SimulatedStore::Login() {
    const Profile profile{Guid::NewText(), "本机玩家"};
    const nlohmann::json values = {{"openid", profile.openid}, {"name", profile.name}};
    std::string why;
    // The file comes first, so a failed write leaves the earlier token in place. Mode 0600 lets
    // only the owning user read the account.
    if (!eng::FileAccess::Replace(ProfilePath(), values.dump(), 0600, &why)) {
        eng::Log::Error("无法保存本机账号 " + ProfilePath() + "：" + why);
        return Answered(Reply<Profile>::Failure(kNotWritten, "无法保存账号"));
    }
    // Each login makes a new identity, so it also gets a new token.
    sessionToken_ = Guid::NewText();
    return Answered(Reply<Profile>{profile, {}});
}

void SimulatedStore::InitGate(const GateConfig&, GateCallback callback) { gateCallback_ = std::move(callback); }

void SimulatedStore::StartGate(const std::string&) {
    // InitGate must come first; otherwise nothing is reported. The callback runs inside this call,
    // with an empty message for `kAdmitted`.
    if (!gateCallback_) return;
    const int code = GameSettings::GetInt("/store/gateResultCode");
    gateCallback_(code, code == kAdmitted ? "" : "未通过防沉迷验证");
}
