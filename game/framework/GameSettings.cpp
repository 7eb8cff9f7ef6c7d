#include "game/framework/GameSettings.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/FileAccess.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"

using nlohmann::json;

namespace {

// The settings nobody has given yet: switches at their usual values, ids empty.
json MakeDefaults() {
    json scenarios = json::object();
    for (const auto& [type, scenario] : SettingConstant::adScenarioDic)
        if (type != ADRewardType::None) scenarios[EnumName(type)] = "";
    return {
        {"startup",
         {{"isCloseDebug", false},
          {"isOpenAD", true},
          {"isOpenTapTapLogin", true},
          {"isTestShareGame", false},
          {"gameChannel", 0},
          {"isRatherWidth", false}}},
        {"cloud",
         {{"clientID", ""},
          {"tokenID", ""},
          // No server: a fresh machine starts offline at once, with the kept or the shipped record.
          {"serverURL", ""},
          {"onlineRecordId", ""},
          {"timeoutMs", PathConstant::DefaultCloudTimeoutMs}}},
        {"adScenarios", scenarios},
        {"ads", {{"appId", ""}, {"appKey", ""}, {"rewardVideoPlacementId", ""}}},
        {"network", {{"dateUrl", ""}}},
        {"links", {{"storeScheme", ""}, {"storeHost", ""}, {"storeAppId", ""}, {"chatGroupUrl", ""}}},
        // The desktop store's age gate: 500 admits the player, any other code closes the game.
        {"store", {{"gateResultCode", 500}}},
    };
}

// True when every object of `defaults` is an object in `values` too, or absent there: only then
// can the missing keys be added and every setting be looked up.
bool SameShape(const json& values, const json& defaults) {
    for (const auto& [key, fallback] : defaults.items()) {
        if (!fallback.is_object()) continue;
        const auto found = values.find(key);
        if (found != values.end() && (!found->is_object() || !SameShape(*found, fallback))) return false;
    }
    return true;
}

// The settings in the file: an empty object when there is none, nullopt (with the reason) when
// the file does not read, is not an object or has a section of another kind.
std::optional<json> ReadFile(const std::string& path, const json& defaults, bool* missing, std::string* why) {
    const eng::FileAccess::ReadResult file = eng::FileAccess::Read(path);
    *missing = file.Missing();
    if (*missing) return json::object();
    if (!file.bytes) {
        *why = file.Reason();
        return std::nullopt;
    }
    std::optional<json> read = eng::JsonReader::Parse(*file.bytes, why);
    if (read && !(read->is_object() && SameShape(*read, defaults))) {
        *why = read->is_object() ? "a section is not an object" : "not a JSON object";
        read.reset();
    }
    return read;
}

// Writes the file readable by its owner only, from its first byte: it holds the services' keys.
void WriteFile(const std::string& path, const json& values) {
    std::string why;
    if (!eng::FileAccess::Replace(path, values.dump(2) + "\n", 0600, &why)) eng::Log::Error("无法写入设置文件：{}", why);
}

// True when `values` lacked a key of `defaults`, which is then added.
bool AddMissing(json& values, const json& defaults) {
    bool added = false;
    const json leaves = defaults.flatten();
    for (const auto& [pointer, value] : leaves.items()) {
        const json::json_pointer key(pointer);
        if (values.contains(key)) continue;
        values[key] = value;
        added = true;
    }
    return added;
}

}  // namespace

const json& GameSettings::Defaults() {
    static const json defaults = MakeDefaults();
    return defaults;
}

json& GameSettings::Values() {
    static json values = Defaults();
    return values;
}

void GameSettings::Load(const std::string& path) {
    bool missing = false;
    std::string why;
    auto read = ReadFile(path, Defaults(), &missing, &why);
    if (!read) {
        eng::Log::Error("设置文件无法读取，使用默认设置：{}（{}）", path, why);
        Values() = Defaults();
    } else {
        const bool added = AddMissing(*read, Defaults());
        Values() = std::move(*read);
        if (missing || added) WriteFile(path, Values());
    }
    ApplyToConstants();
}

const json& GameSettings::Setting(std::string_view key) {
    static const json none;
    if (key.empty() || key.front() != '/' || !Defaults().contains(json::json_pointer(std::string(key)))) {
        eng::Log::Error("没有这项设置：{}", key);
        return none;
    }
    const json::json_pointer pointer{std::string(key)};
    const json& fallback = Defaults().at(pointer);
    const json& value = Values().contains(pointer) ? Values().at(pointer) : fallback;
    const bool sameKind = value.type() == fallback.type() || (value.is_number_integer() && fallback.is_number_integer());
    if (sameKind) return value;
    eng::Log::Error("设置{}的类型不对，使用默认值", key);
    return fallback;
}

bool GameSettings::GetBool(std::string_view key) {
    const json& value = Setting(key);
    return value.is_boolean() && value.get<bool>();
}

int32_t GameSettings::GetInt(std::string_view key) {
    const json& value = Setting(key);
    return value.is_number_integer() ? value.get<int32_t>() : 0;
}

std::string GameSettings::GetString(std::string_view key) {
    const json& value = Setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

void GameSettings::ApplyToConstants() {
    PathConstant::clientID = GetString("/cloud/clientID");
    PathConstant::tokenID = GetString("/cloud/tokenID");
    PathConstant::serverURL = GetString("/cloud/serverURL");
    PathConstant::onlineRecordId = GetString("/cloud/onlineRecordId");
    // A time-out of 0 or less would let a request wait for ever.
    const int32_t timeout = GetInt("/cloud/timeoutMs");
    PathConstant::cloudTimeoutMs = timeout > 0 ? timeout : PathConstant::DefaultCloudTimeoutMs;
    for (const auto& [type, scenario] : SettingConstant::adScenarioDic)
        if (type != ADRewardType::None) SettingConstant::adScenarioDic.Set(type, GetString("/adScenarios/" + EnumName(type)));
}
