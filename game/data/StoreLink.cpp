/*
 * Joins two settings and the game's id into a store link and hands it to the system's opener.
 */
#include "game/data/StoreLink.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/GameSettings.h"

bool StoreLink::Open(std::string_view appId) {
    const std::string scheme = GameSettings::GetString("/links/storeScheme");
    const std::string host = GameSettings::GetString("/links/storeHost");
    if (scheme.empty() || host.empty() || appId.empty()) {
        eng::Log::Error("商店链接未设置");
        return false;
    }
    eng::Application::OpenURL(scheme + "://" + host + "/app?app_id=" + QueryValue(appId) + "&source=outer");
    return true;
}

std::string StoreLink::QueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            // High four bits first, then the low four, so a space (0x20) becomes %20. The unsigned
            // c keeps both indexes within 0 to 15 for bytes above 127 as well.
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}
