#include "engine/platform/Application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileAccess.h"

extern char** environ;

namespace eng {
namespace fs = std::filesystem;

namespace {

// A probe file is written, synced and removed: a full disk, a read-only or a foreign folder fails here.
bool Writable(const fs::path& dir, std::string* why) {
    const std::string probe = (dir / ".write-test").string();
    if (!FileAccess::WriteSynced(probe, "ok", 0600, why)) return false;
    ::unlink(probe.c_str());
    return true;
}

// Why the folder cannot serve, or empty when it is one; a path that cannot be examined (a link
// loop, an over-long name, a folder without access) is refused like a missing one. A missing
// folder that was to be made is reported with the reason it could not be.
std::string FolderProblem(const std::string& folder, const char* what, const std::error_code& creation = {}) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found && creation)
        return std::string(what) + " cannot be created: " + folder + " (" + creation.message() + ")";
    if (status.type() == fs::file_type::not_found) return std::string(what) + " does not exist: " + folder;
    if (ec) return std::string(what) + " cannot be examined: " + folder + " (" + ec.message() + ")";
    if (status.type() != fs::file_type::directory) return std::string(what) + " is not a folder: " + folder;
    return "";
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
    std::string problem = FolderProblem(assets, "the asset folder");
    if (problem.empty()) {
        std::error_code creation;
        fs::create_directories(data, creation);
        problem = FolderProblem(data, "the data folder", creation);
    }
    std::string why;
    if (problem.empty() && !Writable(data, &why)) problem = "the data folder is not writable: " + data + " (" + why + ")";
    if (!problem.empty()) {
        if (error) *error = problem;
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

void Application::QuitWithError(std::string_view message) {
    Log::Error(message);
    exitStatus_ = 1;
    if (!Engine::Exists()) return;
    if (!Engine::Get().Headless())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Engine::Get().Options().title.c_str(), std::string(message).c_str(), nullptr);
    Engine::Get().Quit();
}

bool Application::OpenURL(std::string_view url) {
    if (!AcceptableUrl(url)) {
        Log::Error("refused to open the link {}", url);
        return false;
    }
    if (urlOpener_) return urlOpener_(url);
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
