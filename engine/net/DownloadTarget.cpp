/*
 * Checks a relative file name against a folder, then replaces the file there by filling a
 * temporary one next to it and renaming that over the target. Inside judges the name by its text
 * alone, while Write first calls ParentStaysInside, which compares resolved folders on disk.
 * Failures come back as nullopt or false with a text in the caller's string, so `error` must point
 * at one.
 */
#include "engine/net/DownloadTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before another system call can change it; Write builds each text
// before its next close or unlink.
std::string SystemError(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the other
// 6. Empty input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A name beside the target that no other download of this process picks at the same time.
fs::path TemporaryBeside(const fs::path& target) {
    // The process id keeps processes apart and the counter keeps calls apart: "a.txt" in process
    // 42 first gives ".a.txt.part-42-0".
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

DownloadTarget::DownloadTarget(fs::path folder, fs::path path) : folder_(std::move(folder)), path_(std::move(path)) {}

std::optional<DownloadTarget> DownloadTarget::Inside(const fs::path& folder, const std::string& name, std::string* error) {
    const fs::path relative(name);
    // Looks at the raw parts, because normalising folds "a/../b" into "b" and would hide the
    // climb.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    const fs::path normal = relative.lexically_normal();
    if (name.empty() || name.find('\0') != std::string::npos || relative.has_root_path() ||
        climbs || !normal.has_filename() || normal == ".") {
        *error = "refused download name \"" + name + "\": it must be a file inside " + folder.string();
        return std::nullopt;
    }
    return DownloadTarget(folder, folder / normal);
}

bool DownloadTarget::ParentStaysInside(std::string* error) const {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    const fs::path root = fs::canonical(folder_, ec);
    const fs::path parent = ec ? fs::path() : fs::canonical(path_.parent_path(), ec);
    if (ec) {
        *error = "cannot reach the folder of " + path_.string() + ": " + ec.message();
        return false;
    }
    // Compares whole path parts, not characters, so /data/ab does not pass as lying inside
    // /data/a.
    if (std::mismatch(root.begin(), root.end(), parent.begin(), parent.end()).first != root.end()) {
        *error = "refused download target " + path_.string() + ": its folder lies outside " + folder_.string();
        return false;
    }
    return true;
}

bool DownloadTarget::Write(std::string_view bytes, std::string* error) const {
    if (!ParentStaysInside(error)) return false;
    const fs::path temp = TemporaryBeside(path_);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = SystemError("cannot create", temp);
        return false;
    }
    // The flush comes before the rename, so the final name never refers to bytes that were not yet
    // flushed.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) *error = SystemError("cannot write", temp);
    // The descriptor is closed even after a failed write, and the earlier error text is then kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = SystemError("cannot close", temp);
    }
    if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        *error = SystemError("cannot replace", path_);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace eng
