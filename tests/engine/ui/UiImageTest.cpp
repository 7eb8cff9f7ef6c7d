/*
 * Draws images, raw images and lines in a headless engine and checks the pixels that come out.
 * Each test puts a widget under the main panel, sets it up and reads colours back through PixelAt
 * or RedSpan. Both render a new frame first, so a property changed between two checks shows in the
 * second.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RawImage.h"

namespace {

// Packed as 0xRRGGBBAA to match SDL_PIXELFORMAT_RGBA8888, so one constant serves both to fill a
// surface and to compare a pixel read back.
constexpr uint32_t kRed = 0xFF0000FFu, kBlue = 0x0000FFFFu, kBackground = 0x0D0F14FFu;

class UiImage : public uitest::UiTest {
protected:
    eng::Image* MakeImage(float w, float h) { return Widget("image", 0, 0, w, h)->AddComponent<eng::Image>(); }
    // The first row of red pixels at height y, as [first, last] panel x, or {1, 0} for none.
    std::pair<int, int> RedSpan(float y) {
        engine->RenderFrame();
        const auto pixels = engine->GetRenderer().ReadPixels();
        int first = 1, last = 0;
        for (int px = 0; px < pixels.w; ++px) {
            if (pixels.At(px, int(960 - y)) != kRed) continue;
            // The starting {1, 0} has first > last, meaning nothing found yet. The first red pixel
            // makes the two equal, so later ones move only last; a gap inside the span goes
            // unnoticed.
            if (first > last) first = px - 540;
            last = px - 540;
        }
        return {first, last};
    }
};

TEST_F(UiImage, FillAmountsCutTheImageFromItsOrigin) {
    eng::Image* image = MakeImage(200, 50);
    image->SetSprite(SolidSprite(8, 8, kRed));
    image->SetType(eng::Image::Type::Filled);
    struct Case {
        float amount;
        eng::Image::FillOrigin origin;
        std::pair<int, int> span;  // panel x of the first and last red pixel
        float stored;
    };
    // The image covers panel x -100 to 99. A quarter of 200 is 50 units: -100 to -51 from the
    // left, 50 to 99 from the right. NaN is stored as 0.
    const Case cases[] = {
        {1, eng::Image::FillOrigin::Left, {-100, 99}, 1},
        {0.25f, eng::Image::FillOrigin::Left, {-100, -51}, 0.25f},
        {0.25f, eng::Image::FillOrigin::Right, {50, 99}, 0.25f},
        {0, eng::Image::FillOrigin::Left, {1, 0}, 0},
        {1.7f, eng::Image::FillOrigin::Left, {-100, 99}, 1},  // kept within 0..1
        {-2, eng::Image::FillOrigin::Left, {1, 0}, 0},
        {std::nanf(""), eng::Image::FillOrigin::Left, {1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->FillAmount(), c.stored);
        EXPECT_EQ(RedSpan(0), c.span);
    }
}

TEST_F(UiImage, SlicedKeepsTheBorderAndSimpleStretchesIt) {
    eng::Image* image = MakeImage(300, 100);
    image->SetSprite(SolidSprite(30, 30, kBlue, 10, kRed));  // a 10-texel red frame
    image->SetType(eng::Image::Type::Sliced);
    // The left edge is at -150 and the frame stays 10 units wide, ending at -140: -145 is red and
    // -135 blue.
    EXPECT_EQ(PixelAt(-145, 0), kRed);
    EXPECT_EQ(PixelAt(-135, 0), kBlue);
    EXPECT_EQ(PixelAt(0, 45), kRed);
    EXPECT_EQ(PixelAt(0, 35), kBlue);
    image->SetType(eng::Image::Type::Simple);  // the frame stretches to 100 units on the left
    EXPECT_EQ(PixelAt(-135, 0), kRed);
}

TEST_F(UiImage, NativeSizeColourAndGroupAlpha) {
    eng::Image* image = MakeImage(10, 10);
    image->SetSprite(SolidSprite(64, 32, 0xFFFFFFFFu));
    image->SetNativeSize();
    EXPECT_EQ(image->Transform().Size(), (eng::Vec2{64, 32}));
    image->SetColor(eng::Color::Red());
    EXPECT_EQ(PixelAt(0, 0), kRed);
    image->GetNode()->AddComponent<eng::CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(PixelAt(0, 0), kBackground);
}

TEST_F(UiImage, ARotatedImageTurnsCounterClockwise) {
    eng::Image* image = MakeImage(200, 20);
    image->SetColor(eng::Color::Red());
    // The pivot, now the middle of the left edge, lies on the panel's centre. Unturned, the bar
    // would cover x 0 to 200; turned, it covers y 0 to 200.
    image->Transform().SetPivot({0, 0.5f});
    image->Transform().SetLocalRotationZ(90);  // now points up from its pivot
    EXPECT_EQ(PixelAt(0, 150), kRed);
    EXPECT_EQ(PixelAt(150, 0), kBackground);
}

TEST_F(UiImage, ARawImageScrollsAndRepeats) {
    // Left half red, right half blue.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA8888);
    static_cast<uint32_t*>(s->pixels)[0] = kRed;
    static_cast<uint32_t*>(s->pixels)[1] = kBlue;
    auto* raw = Widget("raw", 0, 0, 200, 20)->AddComponent<eng::RawImage>();
    raw->SetTexture(eng::Texture::FromSurface(engine->GetRenderer(), s));
    SDL_FreeSurface(s);
    EXPECT_EQ(PixelAt(-50, 0), kRed);
    EXPECT_EQ(PixelAt(50, 0), kBlue);
    // x = -50 is a quarter of the way across: 0.25 + 0.5 = 0.75, blue. x = 50 gives 1.25, which
    // wraps to 0.25, red.
    raw->SetUvRect({0.5f, 0, 1, 1});  // blue first, then red again from the next copy
    EXPECT_EQ(PixelAt(-50, 0), kBlue);
    EXPECT_EQ(PixelAt(50, 0), kRed);
    // Negative offsets wrap as well: -3.5 + 0.25 = -3.25 falls at 0.75 of a copy, blue.
    raw->SetUvRect({-3.5f, 7, 1, 1});
    EXPECT_EQ(PixelAt(-50, 0), kBlue);
}

TEST_F(UiImage, ALineRunsThroughItsPoints) {
    // The widget has no size of its own, so the line must draw outside its rectangle.
    auto* line = Widget("line", 0, 0, 0, 0)->AddComponent<eng::LineRenderer>();
    line->SetColor(eng::Color::Red());
    line->SetWidth(6);
    line->SetPositions({{-200, 0}, {0, 0}, {0, 200}});
    line->SetPosition(5, {1, 1});  // out of range: logged, ignored
    EXPECT_EQ(PixelAt(-100, 0), kRed);
    EXPECT_EQ(PixelAt(0, 100), kRed);
    EXPECT_EQ(PixelAt(100, 100), kBackground);
    EXPECT_FALSE(line->raycastTarget);
}

}  // namespace
