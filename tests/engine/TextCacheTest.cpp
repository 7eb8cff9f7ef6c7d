/*
 * Checks the cache that turns lines of text into textures: what makes two requests the same entry,
 * which entries go when a budget is exceeded, and what happens when there is nothing to draw or no
 * font. Each test makes its own TextCache, while the fixture supplies an opened font library and a
 * small offscreen renderer. A hit is told from a new drawing by comparing texture pointers and by
 * the Rasterisations counter.
 */
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using eng::Color;
using eng::TextCache;

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // fonts and renderer without checking them again.
        ASSERT_TRUE(fonts.Open(std::nullopt, &error)) << error;
        renderer = eng::Renderer::CreateOffscreen(64, 64);
        ASSERT_NE(renderer, nullptr);
    }
    std::shared_ptr<eng::Texture> Get(TextCache& cache, std::string_view text, int size = 32,
                                      Color color = Color::White()) {
        return cache.Get(*renderer, fonts, size, color, text);
    }

    eng::FontLibrary fonts;
    std::unique_ptr<eng::Renderer> renderer;
};

TEST_F(TextCacheTest, SameLineIsRasterisedOnceAndEveryKeyPartCounts) {
    TextCache cache;
    auto first = Get(cache, "囚犯");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Height(), fonts.Height(32));
    EXPECT_EQ(Get(cache, "囚犯"), first);
    EXPECT_EQ(cache.Rasterisations(), 1u);

    EXPECT_NE(Get(cache, "囚犯", 40), first);
    EXPECT_NE(Get(cache, "囚犯", 32, Color::Red()), first);
    EXPECT_NE(Get(cache, "热汤"), first);
    // One for the first line and one each for the other size, colour and text; the repeated
    // request added none.
    EXPECT_EQ(cache.Rasterisations(), 4u);
    EXPECT_EQ(cache.Size(), 4u);
}

TEST_F(TextCacheTest, EmptyTextGivesNothingAndIsNotStored) {
    TextCache cache;
    EXPECT_EQ(Get(cache, ""), nullptr);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(TextCacheTest, LeastRecentlyUsedGoesBeyondTheEntryBudget) {
    TextCache cache(3);
    // Holding the texture keeps its address taken, so an equal pointer later really means the same
    // entry and not a new one in the old place.
    auto a = Get(cache, "一");
    Get(cache, "二");
    Get(cache, "三");
    EXPECT_EQ(Get(cache, "一"), a);  // now the most recent; "二" is the oldest
    Get(cache, "四");
    EXPECT_EQ(cache.Size(), 3u);
    // Read after the fourth line went in. The check of "一" must come before "二" is asked for
    // again, since that request pushes out another entry.
    const auto before = cache.Rasterisations();
    EXPECT_EQ(Get(cache, "一"), a);
    EXPECT_EQ(cache.Rasterisations(), before);
    Get(cache, "二");
    EXPECT_EQ(cache.Rasterisations(), before + 1) << "the oldest entry was dropped";
}

TEST_F(TextCacheTest, ByteBudgetEvictsButKeepsTheNewestEvenWhenAloneTooBig) {
    TextCache probe;
    auto line = Get(probe, "监狱院子");
    // Four bytes per pixel. The three lines used below have four characters each, so a budget of
    // twice this size holds two of them.
    const size_t lineBytes = static_cast<size_t>(line->Width()) * line->Height() * 4;

    TextCache cache(100, lineBytes * 2);
    Get(cache, "监狱院子");
    Get(cache, "囚犯排队");
    EXPECT_EQ(cache.Size(), 2u);
    Get(cache, "领取热汤");
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_LE(cache.Bytes(), lineBytes * 2);

    // With a budget of one byte every texture is too big, yet the newest has to stay stored. The
    // next line then takes its place, so the size remains 1.
    TextCache tiny(100, 1);
    ASSERT_NE(Get(tiny, "寒风呼啸的监狱院子里"), nullptr);
    EXPECT_EQ(tiny.Size(), 1u);
    Get(tiny, "热汤");
    EXPECT_EQ(tiny.Size(), 1u);
}

TEST_F(TextCacheTest, EntryOfAnotherRendererIsMadeAgain) {
    TextCache cache;
    auto old = Get(cache, "囚犯");
    // The new renderer is created before the assignment destroys the old one, so the two cannot
    // share an address. The old texture outlives its renderer here because the test still holds
    // it.
    renderer = eng::Renderer::CreateOffscreen(64, 64);
    auto fresh = Get(cache, "囚犯");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->IsFrom(*renderer));
    EXPECT_FALSE(old->IsFrom(*renderer));
}

TEST_F(TextCacheTest, WithoutAFontNothingIsDrawnAndTheFailureIsLoggedOnce) {
    eng::FontLibrary closed;
    TextCache cache;
    eng::Log::Capture log;
    // Asks on three frames in a row, as a text that stays on screen would; the failure has to be
    // remembered so that the log is not filled.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.Get(*renderer, closed, 32, Color::White(), "热汤"), nullptr);
    EXPECT_EQ(log.Count("cannot draw the text \"热汤\""), 1);
}

}  // namespace
