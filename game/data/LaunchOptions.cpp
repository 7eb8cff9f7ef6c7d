/*
 * Turns the command line into a LaunchOptions value and works out the asset and data folders from
 * it. Parse comes first; the folder methods prefer what it stored and otherwise look next to the
 * program or in the environment.
 */
#include "game/data/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// The program name must not be among args, or it is refused as an unknown option. A repeated
// option keeps its last value.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument by moving the loop's own index, whatever it looks like: "--data
        // --headless" makes "--headless" the folder.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size()) return args[++i];
            *error = a + " needs a value";
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--assets" || a == "--data" || a == "--font" || a == "--frames") {
            auto v = value();
            if (!v) return std::nullopt;
            if (a == "--assets") o.assets = v;
            if (a == "--data") o.data = v;
            if (a == "--font") o.font = v;
            if (a == "--frames") {
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), o.frames);
                // from_chars stops at the first character that does not fit, so "12x" fails the
                // end check; "-5" parses and fails the sign check.
                if (ec != std::errc() || end != v->data() + v->size() || o.frames < 0) {
                    *error = "--frames needs a whole number, not " + *v;
                    return std::nullopt;
                }
            }
        } else {
            *error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string LaunchOptions::Usage() {
    return "Usage: frostyard [options]\n"
           "  --assets DIR   read-only asset folder (default: the build tree's assets/ or share/frostyard/)\n"
           "  --data DIR     writable data folder (default: $XDG_DATA_HOME/frostyard)\n"
           "  --font FILE    the CJK font to use instead of the system's Noto Sans CJK SC\n"
           "  --headless     run without a window\n"
           "  --frames N     with --headless: run N frames, then quit\n"
           "  --help         show this list\n";
}

std::string LaunchOptions::AssetFolder(const std::string& programPath) const {
    if (assets) return *assets;
    std::error_code ec;
    const fs::path dir = fs::absolute(programPath, ec).parent_path();  // empty when the working folder is gone
    // For /opt/game/bin/frostyard this tries /opt/game/bin/assets, /opt/game/assets, then
    // /opt/game/share/frostyard.
    for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets", dir.parent_path() / "share" / "frostyard"}) {
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    // No candidate exists, so the returned folder may be absent.
    return (dir.parent_path() / "share" / "frostyard").lexically_normal().string();
}

std::string LaunchOptions::DataFolder() const {
    if (data) return *data;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/frostyard";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/frostyard";
}
