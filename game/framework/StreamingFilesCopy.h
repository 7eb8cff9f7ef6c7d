#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The start-up copy of the shipped files: every file that "theVersion.txt" lists is copied
// from the read-only asset folder to the same relative path in the writable data folder,
// replacing what is there, after the list itself. A file whose copy already holds the same
// bytes (a later start of the same build) is left as it is rather than written again.
// Each file is written under a temporary name and renamed into place, so an interrupted
// start never leaves a half-written file; a file that cannot be read or written keeps its
// old copy. Listed paths that are absolute or climb out with ".." are refused.
class StreamingFilesCopy {
public:
    struct Result {
        int copied = 0;
        int failed = 0;  // unreadable or unwritable files, refused paths, a missing list
    };

    // The relative paths a version list names, in order: the text before the first ':' of
    // each line (lines end with LF, CR LF or CR); lines without ':' are skipped, unsafe
    // paths are logged and counted in `refused`.
    static std::vector<std::string> ParseVersionList(std::string_view text, int* refused = nullptr);
    // True for a relative path that stays inside the folder it is joined to.
    static bool IsSafeRelativePath(std::string_view path);

    // Copies between the application's folders (PathConstant's paths), logging each step.
    static Result Run();

private:
    // One listed file; false (logged) when it was not copied and its old copy stays.
    static bool CopyListedFile(const std::string& path);
    static std::optional<std::string> ReadFile(const std::string& path);
    // Whether the file at `path` holds exactly `bytes`.
    static bool Holds(const std::string& path, const std::string& bytes);
    static bool WriteFileReplacing(const std::string& path, const std::string& bytes);
    static bool EnsureFolderOf(const std::string& target);
};
