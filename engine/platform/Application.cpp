#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace eng {
namespace fs = std::filesystem;

namespace {

bool Writable(const fs::path& dir) {
    const fs::path probe = dir / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

// A link is handed over only when it has a plain scheme and no characters that a desktop
// opener could read as options or extra arguments.
bool AcceptableUrl(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0 || url.front() == '-') return false;
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '.' && c != '-') return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool Application::SetFolders(const std::string& assets, const std::string& data, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) {
        if (error) *error = "the asset folder does not exist: " + assets;
        return false;
    }
    fs::create_directories(data, ec);
    if (!fs::is_directory(data) || !Writable(data)) {
        if (error) *error = "the data folder is not writable: " + data;
        return false;
    }
    assets_ = fs::path(assets).lexically_normal().string();
    data_ = fs::path(data).lexically_normal().string();
    while (assets_.size() > 1 && assets_.back() == '/') assets_.pop_back();
    while (data_.size() > 1 && data_.back() == '/') data_.pop_back();
    return true;
}

void Application::Quit() {
    if (Engine::Exists()) Engine::Get().Quit();
}

bool Application::OpenURL(std::string_view url) {
    if (!AcceptableUrl(url)) {
        Log::Error("refused to open the link {}", url);
        return false;
    }
    const std::string link(url);
    char opener[] = "xdg-open";
    char* argv[] = {opener, const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("cannot start the link opener for {}", url);
        return false;
    }
    Log::Info("opened the link {}", url);
    return true;
}

void Application::CallNative(std::string_view method, std::string_view argument) {
    Log::Info("native call {}({}) has no desktop counterpart", method, argument);
}

}  // namespace eng
