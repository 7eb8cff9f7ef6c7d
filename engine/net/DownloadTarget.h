#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Where a download lands: a file inside a given folder, replaced atomically.
class DownloadTarget {
public:
    // The file `name` (a relative path) inside `folder`; nullopt and an error text when the
    // name is empty, absolute, or has a ".." part.
    static std::optional<DownloadTarget> Inside(const std::filesystem::path& folder, const std::string& name,
                                                std::string* error);

    const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` to a temporary file beside the target, flushes it to disk and renames it
    // into place. On any failure the old file (if any) stays as it was and nothing is left behind.
    // A folder on the way that resolves outside the given folder (a symbolic link) is refused.
    bool Write(std::string_view bytes, std::string* error) const;

private:
    DownloadTarget(std::filesystem::path folder, std::filesystem::path path);
    bool ParentStaysInside(std::string* error) const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace eng
