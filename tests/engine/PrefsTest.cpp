/*
 * Checks that preferences reach prefs.json as soon as they are set, with no separate save before
 * the reload, and that a file which cannot be parsed gives the caller's defaults.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "support/TestPaths.h"

TEST(Prefs, WritesThroughAndSurvivesAReload) {
    testsupport::TempDir data;
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(data.Path().string(), data.Path().string(), &error)) << error;
    // The store is static, so it has to read again after the folder changes; the empty folder then
    // yields the default of -1.
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("UseItem", -1), -1);
    eng::Prefs::SetInt("UseItem", 1);
    eng::Prefs::SetString("name", "囚犯");
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("UseItem"), 1);
    EXPECT_EQ(eng::Prefs::GetString("name"), "囚犯");
    eng::Prefs::DeleteKey("name");
    EXPECT_FALSE(eng::Prefs::HasKey("name"));

    // A damaged file is reported and replaced on the next write, never a crash.
    std::ofstream(data / "prefs.json") << "{not json";
    eng::Log::Capture capture;
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("UseItem", 5), 5);
    EXPECT_TRUE(capture.Contains("does not read"));
    eng::Prefs::Reload();
}
