/*
 * Checks that the application accepts or refuses its asset and data folders with a readable
 * message, and that quitting with an error reaches the exit status. SetFolders reports through its
 * return value and an error text, so the tests look for the role of the folder and the reason in
 * that text. Real links, files and a full disk are used.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "support/FullFolder.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Paths that cannot serve as a folder, and what the refusal says of each.
struct BadPath {
    const char* what;
    std::string path;
    // An empty text is found in every message, so for that path only the refusal and the folder's
    // role are checked.
    const char* says;
};

std::vector<BadPath> BadPaths(const testsupport::TempDir& dir) {
    // A link that points to itself cannot be resolved. Creating it again would throw, so call this
    // once per temporary folder.
    fs::create_symlink(dir / "loop", dir / "loop");
    std::ofstream(dir / "file") << "x";
    return {
        {"a link loop", (dir / "loop").string(), "Too many levels of symbolic links"},
        {"an over-long name", (dir / std::string(300, 'n')).string(), "File name too long"},
        {"a path longer than any", dir.Path().string() + std::string(5000, '/') + "x", "File name too long"},
        {"a file", (dir / "file").string(), "is not a folder"},
        {"a path through a file", (dir / "file" / "sub").string(), ""},
    };
}

}  // namespace

TEST(Application, FoldersThatCannotServeAreRefusedWithOneLineNeverAThrow) {
    testsupport::TempDir dir;
    const std::string good = dir.Path().string();
    for (const BadPath& bad : BadPaths(dir)) {
        // Each bad path is tried in both roles beside a good folder, so the message has to name
        // the right one of the two.
        for (const bool asAssets : {true, false}) {
            SCOPED_TRACE(std::string(bad.what) + (asAssets ? " as the asset folder" : " as the data folder"));
            std::string error;
            EXPECT_FALSE(eng::Application::SetFolders(asAssets ? bad.path : good, asAssets ? good : bad.path, &error));
            EXPECT_NE(error.find(asAssets ? "the asset folder" : "the data folder"), std::string::npos) << error;
            EXPECT_NE(error.find(bad.says), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
}

TEST(Application, ADataFolderOnAFullDiskIsNotWritable) {
    testsupport::TempDir assets, data;
    // The three conditions are folded into one result: the folder is refused, the reason is given,
    // and no .write-test file stays behind.
    const auto refused = testsupport::InFullFolder(data.Path(), [&](const fs::path& full) {
        std::string error;
        const bool set = eng::Application::SetFolders(assets.Path().string(), full.string(), &error);
        return !set && error.find("not writable") != std::string::npos && !fs::exists(full / ".write-test");
    });
    // An empty result means that no full disk could be made, which says nothing about the
    // application, so the test is skipped rather than failed.
    if (!refused) GTEST_SKIP() << "no user namespaces here to make a full disk in";
    EXPECT_TRUE(*refused);
    std::string error;
    // The same folder is accepted once there is room, which ties the refusal to the full disk and
    // not to the path.
    EXPECT_TRUE(eng::Application::SetFolders(assets.Path().string(), data.Path().string(), &error)) << error;
    EXPECT_FALSE(fs::exists(data / ".write-test"));
}

// QuitWithError returns to its caller: the engine is only asked to quit, and the failure is kept
// as exit status 1 for the program to return.
TEST(Application, QuittingWithAnErrorStopsTheEngineAndTheProgramFails) {
    testsupport::HeadlessEngine engine;
    eng::Log::Capture log;
    eng::Application::QuitWithError("存档无法读取");
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(eng::Application::ExitStatus(), 1);
    EXPECT_TRUE(log.Contains("存档无法读取"));
}
