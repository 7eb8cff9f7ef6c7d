#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh, empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    // The same under another folder (a memory file system, say).
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The build tree's asset folder (set by CTest), where packed content lands.
std::filesystem::path BuiltAssets();
// The source tree, as the build was configured with it (a compiler cache may hand sources to
// the compiler by relative paths, so a source file's own name does not lead back to it).
std::filesystem::path SourceRoot();

}  // namespace testsupport
