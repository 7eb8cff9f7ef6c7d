#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The simulator's command line.
struct SimOptions {
    enum class Bot { Careful, Random };

    int32_t runs = 100;                  // --runs N
    Bot bot = Bot::Careful;              // --bot careful|random
    int32_t mode = 0;                    // --mode normal|hard|endless|quick (GameModelType value)
    uint32_t seed = 1;                   // --seed S: run i plays seed S + i
    std::optional<std::string> data;     // --data DIR (default: a fresh temporary folder)
    std::optional<std::string> assets;   // --assets DIR
    std::optional<std::string> csv;      // --csv FILE
    bool memorySaves = false;            // --saves memory
    bool help = false;                   // --help

    // Nullopt and an error text for an unknown option, a missing or malformed value.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static std::string Usage();
    static std::string ModeName(int32_t mode);
};
