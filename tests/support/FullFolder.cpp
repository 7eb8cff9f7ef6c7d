/*
 * Forks a child that mounts a tiny tmpfs over the folder, fills it and runs the check there, while
 * the parent turns the exit code back into an answer. The mount exists only in the child's
 * namespace, so the parent's view of the folder is unchanged.
 */
#include "FullFolder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {
namespace {

constexpr int kCannotSetUp = 77;

bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// In the child: its own namespaces, a 64 KiB file system over the folder, then a file that
// takes every byte of it.
bool MountFullFileSystem(const std::filesystem::path& folder) {
    // Read before unshare: until the maps are written, the new user namespace reports the overflow
    // ids instead.
    const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged gid_map write until setgroups is denied.
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", "0 " + uid + " 1") || !WriteText("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    // Without this, the tmpfs could propagate to the parent's mount namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char block[4096] = {};
    // Writes until the kernel refuses more; 64 KiB holds at most 16 of these 4096-byte blocks.
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
    return true;
}

}  // namespace

std::optional<bool> InFullFolder(const std::filesystem::path& folder,
                                 const std::function<bool(const std::filesystem::path&)>& check) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // _exit skips the atexit handlers and stdio buffers inherited from the parent, which would
        // otherwise run or flush twice.
        if (!MountFullFileSystem(folder)) ::_exit(kCannotSetUp);
        ::_exit(check(folder) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotSetUp) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;  // a crash of the check fails it
}

}  // namespace testsupport
