#pragma once
#include <optional>
#include <string>
#include <vector>

// The program's command line.
struct LaunchOptions {
    std::optional<std::string> assets;  // --assets DIR
    std::optional<std::string> data;    // --data DIR
    std::optional<std::string> font;    // --font FILE
    bool headless = false;              // --headless
    int frames = 0;                     // --frames N (headless: run N frames, then quit)
    bool help = false;                  // --help

    // Nullopt and an error text for an unknown option or a missing value.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static std::string Usage();

    // The asset folder: --assets, else the build tree's or the installed one next to the program.
    std::string AssetFolder(const std::string& programPath) const;
    // The data folder: --data, else $XDG_DATA_HOME/frostyard or ~/.local/share/frostyard.
    std::string DataFolder() const;
};
