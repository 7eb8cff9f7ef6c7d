#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The deployment settings, kept in "settings.json" of the writable folder: the start-up
// switches and the outside services' account identifiers and scenario ids. The file is
// written with the defaults on first start, and keys it lacks are added with theirs. A file
// that does not read (not JSON, nested too deep, a section that is not an object) is left
// untouched and the defaults serve, with one line naming it. No setting's value is logged.
class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Reads `path` (writing it when needed) and hands the values to the constants that
    // carry them (the cloud account's ids, the rewarded videos' scenario ids).
    static void Load(const std::string& path);

    // A setting by JSON pointer, e.g. "/startup/isOpenAD". A value of the wrong type is
    // logged and its default given.
    static bool GetBool(std::string_view key);
    static int32_t GetInt(std::string_view key);
    static std::string GetString(std::string_view key);

private:
    static const nlohmann::json& Defaults();
    static nlohmann::json& Values();
    static const nlohmann::json& Setting(std::string_view key);
    static void ApplyToConstants();
};
