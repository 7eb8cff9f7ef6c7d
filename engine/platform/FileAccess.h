#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reads and writes that tell a missing file from one that cannot be read, and that
// never leave a half-written file under the name that is read.
class FileAccess {
public:
    struct ReadResult {
        std::optional<std::string> bytes;  // set when the whole file was read
        int error = 0;                     // else the errno: ENOENT for a missing file
        bool Missing() const;
        std::string Reason() const;
    };
    static ReadResult Read(const std::string& path);

    // Creates (or truncates) the file with `mode`, writes every byte and syncs it to the disk.
    // False with the reason in `why` when a step failed; the file is then removed.
    static bool WriteSynced(const std::string& path, std::string_view bytes, mode_t mode, std::string* why);
    // Writes "<path>.tmp" that way, then renames it over `path`: the file under that name is
    // the old one or the new one, whole. False (with `why`) leaves the old file and no
    // temporary one.
    static bool Replace(const std::string& path, std::string_view bytes, mode_t mode, std::string* why);
    // Makes the renames and links inside the folder last across a power loss.
    static bool SyncFolder(const std::string& folder, std::string* why);
};

}  // namespace eng
