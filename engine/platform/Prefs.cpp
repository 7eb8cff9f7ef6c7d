/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back whole
 * after each change. Every access goes through Values(), which loads the file when nothing is
 * held. The path is built from Application's data folder, so that folder must be set before the
 * first access.
 */
#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileAccess.h"

namespace eng {
namespace {

std::optional<nlohmann::json> g_values;

std::string FilePath() { return Application::PersistentDataPath() + "/prefs.json"; }

nlohmann::json& Values() {
    if (g_values) return *g_values;
    // Set before the file is read, so a missing or unreadable one still leaves an empty object in
    // place and is not read again on each access.
    g_values = nlohmann::json::object();
    const FileAccess::ReadResult file = FileAccess::Read(FilePath());
    if (file.Missing()) return *g_values;
    std::string why = file.bytes ? "not a JSON object" : file.Reason();
    std::optional<nlohmann::json> read = file.bytes ? JsonReader::Parse(*file.bytes, &why) : std::nullopt;
    if (read && read->is_object()) g_values = std::move(*read);
    else Log::Error("the preference file {} does not read ({}); starting with no preferences", FilePath(), why);
    return *g_values;
}

// A failed write is only logged: the new value stays in memory and is served until Reload.
void Write() {
    std::string why;
    if (!FileAccess::Replace(FilePath(), Values().dump(2), 0644, &why)) Log::Error("cannot write the preference file: {}", why);
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    const auto& v = Values();
    auto it = v.find(key);
    // A value of another type counts as absent: a stored "5" or 5.0 gives the fallback.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Write();
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    Write();
}

bool Prefs::HasKey(const std::string& key) { return Values().contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    Values().erase(key);
    Write();
}

void Prefs::Reload() { g_values.reset(); }

}  // namespace eng
