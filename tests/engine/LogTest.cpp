/*
 * Checks that a capture sees messages even while logging is switched off, and that opening the log
 * file at each start moves the earlier logs along to numbered names.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestPaths.h"

TEST(Log, CaptureCountsLinesEvenWhenSwitchedOff) {
    eng::Log::Capture capture;
    eng::Log::SetEnabled(false);
    eng::Log::Error("找不到 {}", "文件");
    eng::Log::Error("找不到 {}", "文件");
    // The switch is shared by the whole process, so it is turned on again for the tests that
    // follow.
    eng::Log::SetEnabled(true);
    EXPECT_EQ(capture.Count("找不到 文件"), 2);
}

TEST(Log, EachStartKeepsTheLogsOfTheRunsBefore) {
    testsupport::TempDir dir;
    const std::string path = (dir / "frostyard.log").string();
    // Six starts are two more than the four files kept, so the dropping of old logs is exercised
    // too.
    for (int run = 1; run <= 6; ++run) {
        eng::Log::AddFileSink(path);
        eng::Log::Warn("run {}", run);  // a warning reaches the file at once
    }
    eng::Log::CloseFileSink();
    const auto text = [&](const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream read;
        read << in.rdbuf();
        return read.str();
    };
    // The current run, then the three before it; the older ones are gone.
    const std::pair<const char*, const char*> kept[] = {
        {"frostyard.log", "run 6"}, {"frostyard.1.log", "run 5"}, {"frostyard.2.log", "run 4"}, {"frostyard.3.log", "run 3"}};
    for (const auto& [name, run] : kept) {
        const std::string log = text(name);
        EXPECT_NE(log.find(run), std::string::npos) << name;
        // One line in each file shows that a new sink takes over from the previous one instead of
        // writing beside it.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "frostyard.4.log"));
}
