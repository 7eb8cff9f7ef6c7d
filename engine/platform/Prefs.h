#pragma once
#include <string>

namespace eng {

// A small persistent key-value store: a JSON object in "prefs.json" of the data folder.
// Values are written through at once, so nothing is lost on a crash.
class Prefs {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Forgets the loaded values (the next read loads the file again).
    static void Reload();
};

}  // namespace eng
