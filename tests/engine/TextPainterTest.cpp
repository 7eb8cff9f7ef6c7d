/*
 * Draws Chinese text into an offscreen picture and reads the pixels back to check wrapping,
 * alignment, measuring and the use of the text cache. SetUp joins a renderer, the fonts and a
 * cache into one TextPainter and clears the picture to black, so every other pixel counts as ink.
 * The pixel checks rest on that: anything drawn over an uncleared picture would be mistaken for
 * text.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Texture.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using eng::Color;
using eng::HorizontalAlign;
using eng::Rect;
using eng::Renderer;
using eng::TextStyle;
using eng::VerticalAlign;

// Long enough that at size 40 it has to wrap in the 300 and 400 wide boxes used below.
constexpr const char* kSentence = "寒风呼啸的监狱院子里，囚犯们在排队领取热汤。";

TextStyle Style(int size, Color color = Color::Red(), HorizontalAlign horizontal = HorizontalAlign::Left,
                VerticalAlign vertical = VerticalAlign::Top) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.horizontal = horizontal;
    style.vertical = vertical;
    return style;
}

// Pixels are laid out as 0xRRGGBBAA, so this value is opaque black, the colour SetUp clears to.
// The check below wants red above 128 with green and blue at zero: 0xC80000FF passes, while
// 0x400000FF, a faint glyph edge, is ink but does not count as text.
bool IsBackground(uint32_t pixel) { return pixel == 0x000000FFu; }
// Red text over black blends to shades of pure red.
bool IsTextColoured(uint32_t pixel) { return (pixel >> 24) > 128 && ((pixel >> 8) & 0xFFFFu) == 0; }

// The smallest rectangle holding every pixel that is not background.
Rect InkBounds(const Renderer::Pixels& pixels) {
    // Starts with the edges the wrong way round, so the first ink pixel sets all four.
    int left = pixels.w, top = pixels.h, right = -1, bottom = -1;
    for (int y = 0; y < pixels.h; ++y) {
        for (int x = 0; x < pixels.w; ++x) {
            if (IsBackground(pixels.At(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // No ink was found, since the right edge was never moved; the result is an empty rectangle.
    if (right < 0) return {};
    // Both edges are inclusive, hence the 1: ink in columns 10 to 12 is 3 wide.
    return Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

class TextPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.Open(std::nullopt, &error)) << error;
        renderer = Renderer::CreateOffscreen(600, 400);
        ASSERT_NE(renderer, nullptr);
        painter = std::make_unique<eng::TextPainter>(*renderer, fonts, cache);
        renderer->Clear(Color::Black());
    }

    eng::FontLibrary fonts;
    eng::TextCache cache;
    std::unique_ptr<Renderer> renderer;
    // Declared last, so it is destroyed before the renderer, fonts and cache it was made with.
    std::unique_ptr<eng::TextPainter> painter;
};

TEST_F(TextPainterTest, ChineseSentenceIsDrawnInsideItsBoxOnly) {
    const Rect box{50, 60, 400, 260};
    const TextStyle style = Style(40);
    painter->Draw(kSentence, box, style);

    testsupport::TempDir dir;
    EXPECT_TRUE(renderer->SavePng((dir / "sentence.png").string()));

    const auto pixels = renderer->ReadPixels();
    // Asked with the same style and width as the Draw call, so these are the lines that were
    // drawn.
    const auto& lines = painter->Lines(kSentence, style, box.w);
    ASSERT_GE(lines.size(), 2u);
    std::vector<int> inkPerLine(lines.size(), 0);
    int outside = 0;
    for (int y = 0; y < pixels.h; ++y) {
        for (int x = 0; x < pixels.w; ++x) {
            const uint32_t pixel = pixels.At(x, y);
            if (IsBackground(pixel)) continue;
            if (!box.Contains({float(x), float(y)})) {
                ++outside;
                continue;
            }
            const auto line = static_cast<size_t>((y - box.y) / painter->LineAdvance(style));
            if (IsTextColoured(pixel) && line < lines.size()) ++inkPerLine[line];
        }
    }
    EXPECT_EQ(outside, 0);
    // A count for each line catches one that is missing or blank, which a total over the box would
    // not.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_GT(inkPerLine[i], 200) << "line " << i << ": " << lines[i];
}

TEST_F(TextPainterTest, AlignmentPlacesTheBlockInTheBox) {
    const Rect box{100, 50, 400, 300};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float expectedCentreX, expectedCentreY;  // of the inked area
    };
    // The size of the unwrapped block. The expected centres follow from it: a left-aligned block
    // has its centre half its width from the box's left edge, and a centred one sits at 100 + 400
    // / 2 = 300 across and 50 + 300 / 2 = 200 down.
    const eng::Vec2 ink = painter->PreferredSize("监狱", Style(40));
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, box.x + ink.x / 2, box.y + ink.y / 2},
        {HorizontalAlign::Center, VerticalAlign::Middle, box.x + box.w / 2, box.y + box.h / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, box.x + box.w - ink.x / 2, box.y + box.h - ink.y / 2},
    };
    for (const Case& c : cases) {
        // Without this the ink of the previous alignment would stretch the bounds.
        renderer->Clear(Color::Black());
        painter->Draw("监狱", box, Style(40, Color::Red(), c.horizontal, c.vertical));
        const Rect bounds = InkBounds(renderer->ReadPixels());
        // Glyph side bearings and the space above and below the ink allow a few pixels.
        EXPECT_NEAR(bounds.x + bounds.w / 2, c.expectedCentreX, 4) << int(c.horizontal);
        EXPECT_NEAR(bounds.y + bounds.h / 2, c.expectedCentreY, 8) << int(c.vertical);
    }
}

TEST_F(TextPainterTest, PreferredSizeFollowsTheWidth) {
    const TextStyle style = Style(40);
    const eng::Vec2 oneLine = painter->PreferredSize(kSentence, style);
    EXPECT_FLOAT_EQ(oneLine.x, float(fonts.MeasureWidth(kSentence, 40)));
    EXPECT_FLOAT_EQ(oneLine.y, float(fonts.Height(40)));

    const eng::Vec2 wrapped = painter->PreferredSize(kSentence, style, 300);
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GT(wrapped.y, 2 * fonts.LineHeight(40));

    TextStyle noWrap = style;
    noWrap.wrap = false;
    // With wrapping off the width limit has no effect, so the size equals that of the single line.
    EXPECT_EQ(painter->PreferredSize(kSentence, noWrap, 300), oneLine);
    // Empty text has no size at all, not even the height of one line.
    EXPECT_EQ(painter->PreferredSize("", style), eng::Vec2{});
}

TEST_F(TextPainterTest, RedrawingOrRecolouringNeverRasterisesAgain) {
    const Rect box{0, 0, 300, 300};
    painter->Draw(kSentence, box, Style(36));
    const auto afterFirstFrame = cache.Rasterisations();
    // Makes sure the first draw did rasterise, as the comparison below would otherwise hold for a
    // painter that draws nothing.
    EXPECT_GT(afterFirstFrame, 0u);
    for (float alpha : {1.0f, 0.5f, 0.25f}) {
        // The first draw was red and these are green at three strengths. The cache keeps a
        // separate entry for each colour it is asked for, so the painter has to ask for one fixed
        // colour and tint the texture as it draws.
        painter->Draw(kSentence, box, Style(36, Color::Green().WithAlpha(alpha)));
    }
    EXPECT_EQ(cache.Rasterisations(), afterFirstFrame);
}

}  // namespace
