/*
 * Checks how files named in a version list are copied from the shipped asset folder to the
 * writable data folder. The list parser is tested alone on strings; the remaining tests lay out
 * both folders in a temporary tree, run the copy once, then compare its counters, the resulting
 * files and the captured log. The application's folder settings are shared by the process, so the
 * fixture sets them before each test body. Throughout, a file that cannot be fetched must leave
 * the older copy untouched.
 */
#include "game/framework/StreamingFilesCopy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR and LF bytes exactly as given. The temporary stream closes at the end of
// the statement, so the file is complete before the next step reads it.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An asset folder and a data folder that are not siblings, so a path that climbs out of
// one cannot land in the other.
class StreamingFilesCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(streaming);
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(streaming.string(), persistent.string(), &error)) << error;
    }
    // Members are initialised in declaration order, and both paths below are built from this one,
    // so it must stay first.
    testsupport::TempDir root;
    fs::path streaming = root / "shipped/assets";
    fs::path persistent = root / "home/data";
};

}  // namespace

TEST(StreamingFilesCopyList, ParsesPathsBeforeTheFirstColon) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> paths;
        int refused;
    };
    // LF, CR and CR LF each end a line. Lines without a colon are skipped without being counted,
    // while an empty path before a colon counts as refused. "res/../../y" is refused because it
    // enters one folder and climbs two; "ok/..x" passes because "..x" is an ordinary name.
    // Duplicates stay in the result.
    const Case cases[] = {
        {"LF lines", "a.json:1\nb/c.ab:2\n", {"a.json", "b/c.ab"}, 0},
        {"CR LF and CR lines", "a.json:1\r\nb.json:2\rc.json:3", {"a.json", "b.json", "c.json"}, 0},
        {"several colons", "AB/x.ab:hash:more", {"AB/x.ab"}, 0},
        {"no colon, empty lines", "plain\n\n\r\nd.json:4\n", {"d.json"}, 0},
        {"listed twice", "a.json:1\na.json:1", {"a.json", "a.json"}, 0},
        {"climbing out", "../x:1\nres/../../y:1\n..:1\nok/..x:1", {"ok/..x"}, 3},
        {"absolute", "/etc/passwd:1\n", {}, 1},
        {"empty path", ":1\n", {}, 1},
    };
    for (const auto& c : cases) {
        int refused = 0;
        EXPECT_EQ(StreamingFilesCopy::ParseVersionList(c.text, &refused), c.paths) << c.what;
        EXPECT_EQ(refused, c.refused) << c.what;
    }
}

TEST_F(StreamingFilesCopyTest, CopiesListedFilesKeepingWhatCannotBeRead) {
    const std::string list =
        "res/DataTable/ItemSetting.json:h1\r\n"
        "AB/ui/main.ab:h2:extra\n"
        "\n"
        "no colon here\r"
        "../escape.txt:h3\n"
        "/etc/hostname:h4\n"
        "missing.json:h5\n"
        "folder.json:h6\n"
        "res/DataTable/ItemSetting.json:h1";
    Write(streaming / "theVersion.txt", list);
    Write(streaming / "res/DataTable/ItemSetting.json", "[{\"id\":\"1\"}]");
    // The explicit length of 9 keeps the NUL and what follows it; without it the string would end
    // after "zip".
    Write(streaming / "AB/ui/main.ab", std::string("zip\0bytes", 9));
    // The source of the climbing path really exists, so only the refusal can keep it from being
    // copied beside the data folder.
    Write(streaming.parent_path() / "escape.txt", "outside");
    fs::create_directories(streaming / "folder.json");  // listed, but not a readable file
    Write(persistent / "res/DataTable/ItemSetting.json", "stale");
    Write(persistent / "missing.json", "old");
    Write(persistent / "folder.json", "old too");
    Write(persistent / "unlisted.txt", "mine");

    eng::Log::Capture log;
    const auto result = StreamingFilesCopy::Run();

    // The entry listed twice is copied twice and main.ab once, which makes 3; the list file itself
    // is not counted.
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(result.failed, 4);  // two refused paths, two unreadable files
    EXPECT_EQ(Read(persistent / "theVersion.txt"), list);
    EXPECT_EQ(Read(persistent / "res/DataTable/ItemSetting.json"), "[{\"id\":\"1\"}]");
    EXPECT_EQ(Read(persistent / "AB/ui/main.ab"), std::string("zip\0bytes", 9));
    EXPECT_EQ(Read(persistent / "missing.json"), "old");
    EXPECT_EQ(Read(persistent / "folder.json"), "old too");
    EXPECT_EQ(Read(persistent / "unlisted.txt"), "mine");
    EXPECT_FALSE(fs::exists(persistent.parent_path() / "escape.txt"));
    // No file with the ".copying" extension may remain, even after entries that failed.
    for (const auto& entry : fs::recursive_directory_iterator(persistent))
        EXPECT_NE(entry.path().extension(), ".copying") << entry.path();

    EXPECT_TRUE(log.Contains("流目录加载version成功！"));
    // Folder creation is logged only for folders that were absent: AB/ui is new, while
    // res/DataTable already exists because of the stale copy written above.
    EXPECT_TRUE(log.Contains("持久化目录创建文件夹：" + (persistent / "AB/ui").string()));
    EXPECT_FALSE(log.Contains("持久化目录创建文件夹：" + (persistent / "res/DataTable").string()));
    EXPECT_EQ(log.Count("拷贝数据到指定路径"), 3);
    EXPECT_TRUE(log.Contains("拒绝拷贝不安全的路径：../escape.txt"));
    EXPECT_FALSE(log.Contains("所有文件加载成功！"));  // not every file made it
}

// A later start of the same build writes no file again; a copy that differs, even at the same
// size, is still replaced.
TEST_F(StreamingFilesCopyTest, ACopyThatIsAlreadyCurrentIsLeftAsItIs) {
    Write(streaming / "theVersion.txt", "a.json:1\nb.json:2\n");
    Write(streaming / "a.json", "[1]");
    Write(streaming / "b.json", "[2]");
    Write(persistent / "a.json", "[1]");
    // Same length as the shipped "[2]", so comparing sizes alone would wrongly take this copy as
    // current.
    Write(persistent / "b.json", "[9]");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // A day-old time makes any rewrite visible, even on file systems with coarse timestamps.
    fs::last_write_time(persistent / "a.json", old);
    eng::Log::Capture log;
    const auto result = StreamingFilesCopy::Run();
    // A file that is already current still counts as copied, so the total is 2 although only
    // b.json needs new content.
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(fs::last_write_time(persistent / "a.json"), old) << "not written again";
    EXPECT_EQ(Read(persistent / "b.json"), "[2]");
    EXPECT_EQ(log.Count("拷贝数据到指定路径"), 2);
}

TEST_F(StreamingFilesCopyTest, EmptyListStillReplacesTheCopyOfTheList) {
    Write(streaming / "theVersion.txt", "");
    Write(persistent / "theVersion.txt", "old list");
    eng::Log::Capture log;
    const auto result = StreamingFilesCopy::Run();
    // The list is replaced although it names nothing, and that replacement does not add to the
    // count.
    EXPECT_EQ(result.copied, 0);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(Read(persistent / "theVersion.txt"), "");
    EXPECT_TRUE(log.Contains("所有文件加载成功！"));
}

TEST_F(StreamingFilesCopyTest, MissingListKeepsEverything) {
    Write(persistent / "theVersion.txt", "a.json:1");
    Write(persistent / "a.json", "kept");
    eng::Log::Capture log;
    const auto result = StreamingFilesCopy::Run();
    // The one failure is the list itself. Without a shipped list nothing is processed, and the old
    // list in the data folder is not used in its place.
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(Read(persistent / "theVersion.txt"), "a.json:1");
    EXPECT_EQ(Read(persistent / "a.json"), "kept");
    EXPECT_TRUE(log.Contains("请求错误："));
    EXPECT_FALSE(log.Contains("所有文件加载成功！"));
}
