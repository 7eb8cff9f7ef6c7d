/*
 * Reads and writes whole files, reporting failures to the caller instead of logging them. Replace
 * is built on WriteSynced: the bytes go to a temporary neighbour and are synced, and only then
 * does a rename give them the final name. The rename itself is not synced there, so a caller that
 * needs it to outlast a power loss calls SyncFolder on the parent folder afterwards.
 */
#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// Always returns false, so a failing step can store its reason and return in one statement; a null
// why drops the text.
bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// write may take fewer bytes than offered, so the view shrinks by what was taken: with 10 bytes
// and 4 written, the next call offers the last 6. An interrupted call is repeated with the view
// unchanged.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool FileAccess::ReadResult::Missing() const { return !bytes && error == ENOENT; }
std::string FileAccess::ReadResult::Reason() const { return ErrorText(error); }

FileAccess::ReadResult FileAccess::Read(const std::string& path) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = errno;  // an I/O error, or a folder where the file should be
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    // Set only at end of file, so a read failing midway exposes no partial content. An empty file
    // gives an empty string, not nullopt.
    result.bytes = std::move(bytes);
    return result;
}

bool FileAccess::WriteSynced(const std::string& path, std::string_view bytes, mode_t mode, std::string* why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Fail(why, "cannot create " + path + ": " + ErrorText(errno));
    std::string failure;  // the first step that failed
    const auto check = [&](bool done, const char* step) {
        if (!done && failure.empty()) failure = std::string(step) + " " + path + ": " + ErrorText(errno);
    };
    // The mode holds over an older file and whatever the umask.
    check(::fchmod(fd, mode) == 0, "cannot set the mode of");
    if (failure.empty()) check(WriteAll(fd, bytes), "cannot write");
    if (failure.empty()) check(::fsync(fd) == 0, "cannot sync");
    // Runs even after a failed step, to release the descriptor; check keeps the earlier failure if
    // there was one.
    check(::close(fd) == 0, "cannot close");
    if (failure.empty()) return true;
    ::unlink(path.c_str());
    return Fail(why, failure);
}

bool FileAccess::Replace(const std::string& path, std::string_view bytes, mode_t mode, std::string* why) {
    const std::string temporary = path + ".tmp";
    if (!WriteSynced(temporary, bytes, mode, why)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = "cannot rename " + temporary + " to " + path + ": " + ErrorText(errno);
        ::unlink(temporary.c_str());
        return Fail(why, reason);
    }
    return true;
}

bool FileAccess::SyncFolder(const std::string& folder, std::string* why) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(why, "cannot open the folder " + folder + ": " + ErrorText(errno));
    const bool synced = ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    return synced || Fail(why, "cannot sync the folder " + folder + ": " + ErrorText(error));
}

}  // namespace eng
