/*
 * Runs argument lists through LaunchOptions::Parse: first a table of accepted and refused ones,
 * then one full list whose values are read back.
 */
#include "game/data/LaunchOptions.h"

#include <gtest/gtest.h>

TEST(LaunchOptions, ParsesOptionsAndRejectsBadOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;
    };
    // An empty list is valid, so no option is required. "-3" is refused with the same words as
    // "x", so a frame count cannot be negative.
    const Case cases[] = {
        {{}, true, ""},
        {{"--assets", "/a", "--data", "/d", "--headless", "--frames", "12"}, true, ""},
        {{"--help"}, true, ""},
        {{"--data"}, false, "--data needs a value"},
        {{"--frames", "x"}, false, "--frames needs a whole number"},
        {{"--frames", "-3"}, false, "--frames needs a whole number"},
        {{"--fullscreen"}, false, "unknown option --fullscreen"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = LaunchOptions::Parse(c.args, &error);
        EXPECT_EQ(o.has_value(), c.ok) << c.errorPart;
        if (!c.ok) {
            // Only a part of the message is compared, so the words around it may change.
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    const auto o = LaunchOptions::Parse({"--assets", "/a", "--data", "/d", "--headless", "--frames", "12"}, &error);
    EXPECT_EQ(*o->assets, "/a");
    EXPECT_EQ(o->DataFolder(), "/d");
    // A given --assets wins over the path passed in.
    EXPECT_EQ(o->AssetFolder("/anything/frostyard"), "/a");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
}
