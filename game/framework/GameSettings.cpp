#include "game/framework/GameSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"

namespace fs = std::filesystem;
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
        {"cloud", {{"clientID", ""}, {"tokenID", ""}}},
        {"adScenarios", scenarios},
    };
}

std::optional<json> ReadFile(const std::string& path) {
    std::ifstream in(path);
    json read = json::parse(in, nullptr, false);
    if (read.is_object()) return read;
    return std::nullopt;
}

// Writes the file readable by its owner only: it holds the services' keys.
void WriteFile(const std::string& path, const json& values) {
    const std::string temporary = path + ".tmp";
    // The file is private from its first byte, never readable by others for a moment.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0) ::close(fd);
        eng::Log::Error("无法写入设置文件：{}", temporary);
        return;
    }
    ::close(fd);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << values.dump(2) << '\n';
        out.close();
        if (out.fail()) {
            eng::Log::Error("无法写入设置文件：{}", temporary);
            return;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) eng::Log::Error("无法写入设置文件：{}（{}）", path, ec.message());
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
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    auto read = exists ? ReadFile(path) : json::object();
    if (!read) {
        eng::Log::Error("设置文件无法读取，使用默认设置：{}", path);
        Values() = Defaults();
    } else {
        const bool added = AddMissing(*read, Defaults());
        Values() = std::move(*read);
        if (!exists || added) WriteFile(path, Values());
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
    for (const auto& [type, scenario] : SettingConstant::adScenarioDic)
        if (type != ADRewardType::None) SettingConstant::adScenarioDic.Set(type, GetString("/adScenarios/" + EnumName(type)));
}
