/*
 * Checks how FontLibrary picks and opens a font file: the default candidates in order, a
 * configured path that replaces them, and the errors when nothing opens. After a failed Open the
 * library has to behave as closed, with null fonts, zero widths and no glyphs. One test goes
 * through Engine::Create, which has to refuse a bad configured font at once.
 */
#include "engine/render/FontLibrary.h"
#include "engine/core/Engine.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using eng::FontLibrary;

TEST(FontLibrary, OpensTheChineseFontByDefault) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(std::nullopt, &error)) << error;
    EXPECT_EQ(fonts.Path(), FontLibrary::DefaultCandidates().front().path);
    // Covers Chinese characters, full-width punctuation and plain Latin, which mixed text needs
    // from a single font.
    for (char32_t c : std::u32string_view(U"寒风监狱囚犯热汤，。「」A1")) EXPECT_TRUE(fonts.HasGlyph(c)) << uint32_t(c);
    // A private-use code point, so HasGlyph is also seen to answer no.
    EXPECT_FALSE(fonts.HasGlyph(0x10FFFD));
    // Asking twice for one size gives the same font object.
    EXPECT_EQ(fonts.Get(40), fonts.Get(40));
    EXPECT_GT(fonts.MeasureWidth("监狱", 40), fonts.MeasureWidth("监", 40));
    EXPECT_GE(fonts.LineHeight(40), fonts.Height(40) - 1);
}

TEST(FontLibrary, FallsBackToTheNextCandidateWhenNoPathIsConfigured) {
    const auto defaults = FontLibrary::DefaultCandidates();
    FontLibrary fonts({{"/nonexistent/font.ttc", 0}, defaults.back()});
    // An empty path counts as none configured, just like nullopt. In both cases the first
    // candidate is missing, so the last default has to be opened.
    for (const std::optional<std::string>& configured : {std::optional<std::string>(), std::optional<std::string>("")}) {
        std::string error;
        ASSERT_TRUE(fonts.Open(configured, &error)) << error;
        EXPECT_EQ(fonts.Path(), defaults.back().path);
        EXPECT_TRUE(fonts.HasGlyph(U'囚'));
    }
}

TEST(FontLibrary, MissingFontFailsCleanlyNamingEveryPathTried) {
    testsupport::TempDir dir;
    const std::string notAFont = (dir / "notes.ttf").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Open reads it.
    std::ofstream(notAFont) << "not a font";

    struct Case {
        std::vector<FontLibrary::FontFile> candidates;
        std::optional<std::string> configured;
        // Texts that must all appear in the error, so a failed fallback names each file it tried.
        std::vector<std::string> named;
    };
    const Case cases[] = {
        // A configured path is the only one tried, even with working candidates.
        {FontLibrary::DefaultCandidates(), "/nonexistent/chosen.ttf", {"/nonexistent/chosen.ttf"}},
        {FontLibrary::DefaultCandidates(), notAFont, {notAFont}},
        {{{"/nonexistent/a.ttc", 2}, {"/nonexistent/b.ttc", 0}}, std::nullopt, {"/nonexistent/a.ttc", "/nonexistent/b.ttc"}},
        {{}, std::nullopt, {"no path"}},
    };
    for (const Case& c : cases) {
        FontLibrary fonts(c.candidates);
        std::string error;
        EXPECT_FALSE(fonts.Open(c.configured, &error));
        for (const std::string& name : c.named) EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_FALSE(fonts.IsOpen());
        // These calls are allowed on a library that is not open and have to answer with null, zero
        // or false.
        EXPECT_EQ(fonts.Get(32), nullptr);
        EXPECT_EQ(fonts.MeasureWidth("热汤", 32), 0);
        EXPECT_FALSE(fonts.HasGlyph(U'热'));
    }
}

TEST(FontLibrary, AFontAskedForIsCheckedAtStartInAHeadlessRunToo) {
    testsupport::TempDir dir;
    // The second path exists but is a directory, so checking that the path is there would not be
    // enough.
    for (const std::string& path : {(dir / "none.ttf").string(), dir.Path().string()}) {
        SCOPED_TRACE(path);
        eng::EngineOptions options;
        options.fontPath = path;
        std::string error;
        EXPECT_FALSE(eng::Engine::Create(options, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    eng::EngineOptions defaults;  // the system font opens on first use
    std::string error;
    EXPECT_TRUE(eng::Engine::Create(defaults, &error)) << error;
}

TEST(FontLibrary, FailedReopenForgetsTheOldFont) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Open(std::nullopt, nullptr));
    // Also shows that the error pointer may be null. The font opened before must not stay in use,
    // or text would be drawn with a font other than the one asked for.
    EXPECT_FALSE(fonts.Open("/nonexistent/other.ttf", nullptr));
    EXPECT_EQ(fonts.Get(32), nullptr);
}

}  // namespace
