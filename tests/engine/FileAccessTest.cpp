/*
 * Runs FileAccess against real files in a temporary folder and looks at what is left on disk
 * afterwards. Reads must keep "not there" apart from "there but unreadable", and a replacement
 * must either succeed completely or leave no trace. The temporary file is expected next to the
 * target under the same name plus ".tmp", so the tests look for that name after success and after
 * failure.
 */
#include "engine/platform/FileAccess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/FullFolder.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using eng::FileAccess;

TEST(FileAccess, ReadsTellAMissingFileFromOneThatCannotBeRead) {
    testsupport::TempDir dir;
    std::ofstream(dir / "text") << "霜院";
    fs::create_directory(dir / "folder");
    const FileAccess::ReadResult text = FileAccess::Read((dir / "text").string());
    EXPECT_EQ(text.bytes, "霜院");
    EXPECT_TRUE(FileAccess::Read((dir / "none").string()).Missing());
    // Reading a directory fails with EISDIR, which gives an unreadable path without touching
    // permissions.
    const FileAccess::ReadResult folder = FileAccess::Read((dir / "folder").string());
    EXPECT_FALSE(folder.bytes);
    EXPECT_FALSE(folder.Missing());
    EXPECT_EQ(folder.error, EISDIR);
}

TEST(FileAccess, AReplacedFileIsTheNewOneWithItsModeOrTheOldOneAndNoTemporary) {
    testsupport::TempDir dir;
    const std::string path = (dir / "settings.json").string();
    std::string why;
    ASSERT_TRUE(FileAccess::Replace(path, "old", 0644, &why)) << why;
    ::umask(0);
    // With the umask cleared nothing trims the mode, so a file made with wider rights would show.
    // The old file had 0644, so 0600 must come from this call.
    ASSERT_TRUE(FileAccess::Replace(path, "new", 0600, &why)) << why;
    ::umask(022);
    EXPECT_EQ(FileAccess::Read(path).bytes, "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // A folder in the way of the rename: the temporary file goes, the folder stays.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(FileAccess::Replace((dir / "taken").string(), "new", 0644, &why));
    EXPECT_NE(why.find("cannot rename"), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(dir / "taken.tmp"));
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
}

TEST(FileAccess, AWriteThatFindsTheDiskFullLeavesNoFileBehind) {
    testsupport::TempDir dir;
    // The checks are folded into one bool, which comes back wrapped in an optional-like result.
    const auto clean = testsupport::InFullFolder(dir.Path(), [](const fs::path& full) {
        std::string why;
        const std::string path = (full / "save").string();
        const bool failed = !FileAccess::Replace(path, std::string(8192, 's'), 0644, &why);
        return failed && why.find("No space left") != std::string::npos && !fs::exists(path + ".tmp") && !fs::exists(path);
    });
    // An empty result means the full folder could not be set up, which is a skip; a false one
    // means the checks ran and failed.
    if (!clean) GTEST_SKIP() << "no user namespaces here to make a full disk in";
    EXPECT_TRUE(*clean);
}
