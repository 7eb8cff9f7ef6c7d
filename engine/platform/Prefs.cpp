#include "engine/platform/Prefs.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace eng {
namespace {

std::optional<nlohmann::json> g_values;

std::string FilePath() { return Application::PersistentDataPath() + "/prefs.json"; }

nlohmann::json& Values() {
    if (g_values) return *g_values;
    g_values = nlohmann::json::object();
    std::ifstream in(FilePath());
    if (!in) return *g_values;
    nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
    if (read.is_object()) g_values = std::move(read);
    else Log::Error("the preference file {} does not read; starting with no preferences", FilePath());
    return *g_values;
}

void Write() {
    const std::string path = FilePath(), temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << Values().dump(2)) || !out.flush()) {
            Log::Error("cannot write the preference file {}", temp);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Error("cannot replace the preference file {}: {}", path, ec.message());
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    const auto& v = Values();
    auto it = v.find(key);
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
