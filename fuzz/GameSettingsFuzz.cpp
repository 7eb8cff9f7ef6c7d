// The settings file: whatever it holds, loading it ends with a value for every setting, and the
// file is left as it was or written whole.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "game/framework/GameSettings.h"

namespace {

namespace fs = std::filesystem;

// A folder in memory for the one file every run writes (settings are written back on load),
// removed when the fuzzer ends.
struct Folder {
    fs::path path;
    Folder() {
        std::error_code ec;
        const fs::path parent = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = parent / ("frostyard-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    static const std::string path = (folder.path / "settings.json").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    GameSettings::Load(path);
    GameSettings::GetBool("/startup/isOpenAD");
    GameSettings::GetInt("/startup/gameChannel");
    GameSettings::GetString("/cloud/clientID");
    Require(!fs::exists(path + ".tmp"));
    return 0;
}
