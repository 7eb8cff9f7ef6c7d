/*
 * Draws rectangles and textures, then reads pixels back to check blending, clipping, rotation,
 * scaling and the count of draws. Most tests begin with a small offscreen renderer cleared to
 * black and compare pixels with colours packed as RGBA words. The later ones cover a window
 * renderer, PNG files and a texture released after its renderer.
 */
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/TestPaths.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using eng::Color;
using eng::Rect;
using eng::Renderer;
using eng::Texture;

constexpr uint32_t kBlack = 0x000000FFu;
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kGreen = 0x00FF00FFu;

// Clearing to opaque black gives untouched pixels a known value and blended ones a known
// background.
std::unique_ptr<Renderer> Offscreen(int w = 100, int h = 100) {
    auto renderer = Renderer::CreateOffscreen(w, h);
    renderer->Clear(Color::Black());
    return renderer;
}

// A two-texel picture: red on the left, green on the right.
std::shared_ptr<Texture> RedGreen(Renderer& renderer) {
    // RGBA8888 is a packed format with red in the top byte of the word, so the colour constants
    // can be stored as they are on either byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA8888);
    static_cast<uint32_t*>(surface->pixels)[0] = kRed;
    static_cast<uint32_t*>(surface->pixels)[1] = kGreen;
    auto texture = Texture::FromSurface(renderer, surface);
    // The surface still belongs to this function after the texture is made, so it is freed here.
    SDL_FreeSurface(surface);
    return texture;
}

TEST(Renderer, FillRectBlendsAndStaysInsideItsRectangle) {
    auto renderer = Offscreen();
    renderer->FillRect({10, 20, 30, 40}, Color::Red().WithAlpha(0.5f));
    const auto pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.w, 100);
    ASSERT_EQ(pixels.h, 100);
    // Half red over black gives 0.5 * 255, about 128, in the top byte; the mask then checks that
    // green and blue stayed 0.
    const uint32_t inside = pixels.At(25, 40);
    EXPECT_NEAR(int(inside >> 24), 128, 2);
    EXPECT_EQ(inside & 0x00FFFF00u, 0u);
    // The rectangle covers x 10 to 39 and y 20 to 59. Its first and last pixels must be filled,
    // while x 40 and y 60 are already outside.
    EXPECT_EQ(pixels.At(10, 20), inside);
    EXPECT_EQ(pixels.At(39, 59), inside);
    EXPECT_EQ(pixels.At(40, 40), kBlack);
    EXPECT_EQ(pixels.At(25, 60), kBlack);
    EXPECT_EQ(pixels.At(9, 19), kBlack);
}

TEST(Renderer, DrawCallsCountVisibleDrawsSinceTheLastClear) {
    auto renderer = Offscreen();
    auto texture = RedGreen(*renderer);
    renderer->FillRect({0, 0, 10, 10}, Color::Red());
    renderer->DrawTexture(*texture, {}, {0, 0, 10, 10});
    // The next three draws leave nothing visible: a clear colour, a width of 0 and a tint with
    // alpha 0. The count therefore stays at 2.
    renderer->FillRect({0, 0, 10, 10}, Color::Clear());
    renderer->DrawTexture(*texture, {}, {0, 0, 0, 10});
    renderer->DrawTexture(*texture, {}, {0, 0, 10, 10}, Color::White().WithAlpha(0));
    EXPECT_EQ(renderer->DrawCalls(), 2u);
    renderer->Clear(Color::Black());
    EXPECT_EQ(renderer->DrawCalls(), 0u);
}

TEST(Renderer, DrawTextureTakesTheSourceRectangleAndTint) {
    auto renderer = Offscreen();
    auto texture = RedGreen(*renderer);
    ASSERT_EQ(texture->Width(), 2);
    renderer->DrawTexture(*texture, {}, {0, 0, 20, 10});
    // An empty source takes the whole texture; this one picks the right texel and stretches it
    // over the full 20 pixels.
    renderer->DrawTexture(*texture, {1, 0, 1, 1}, {0, 20, 20, 10});
    renderer->DrawTexture(*texture, {}, {0, 40, 20, 10}, Color{0.5f, 1, 1, 1});
    const auto pixels = renderer->ReadPixels();
    // Stretched to 20 pixels, the two texels have their centres at x 5 and 15. Sampling at 2 and
    // 17, outside that span, gives pure colours even if scaling mixes neighbours.
    EXPECT_EQ(pixels.At(2, 5), kRed);
    EXPECT_EQ(pixels.At(17, 5), kGreen);
    EXPECT_EQ(pixels.At(2, 25), kGreen) << "only the right texel";
    EXPECT_NEAR(int(pixels.At(2, 45) >> 24), 128, 2) << "tint halves red";
}

TEST(Renderer, OpaquePictureIsCopiedYetStillFades) {
    auto renderer = Offscreen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    auto opaque = Texture::FromSurface(*renderer, surface);
    SDL_FreeSurface(surface);
    // RGB888 has no alpha channel, which makes this texture opaque. The red and green one has such
    // a channel and does not count as opaque, although both its texels have full alpha.
    ASSERT_TRUE(opaque->Opaque());
    EXPECT_FALSE(RedGreen(*renderer)->Opaque());

    renderer->FillRect({0, 0, 100, 100}, Color::Green());
    renderer->DrawTexture(*opaque, {}, {0, 0, 10, 10});
    // A tint with alpha 0.5 must bring blending back for an opaque texture: half red over green
    // leaves about 128 red and 127 green.
    renderer->DrawTexture(*opaque, {}, {20, 0, 10, 10}, Color::White().WithAlpha(0.5f));
    const auto pixels = renderer->ReadPixels();
    EXPECT_EQ(pixels.At(5, 5), kRed);
    const uint32_t faded = pixels.At(25, 5);
    EXPECT_NEAR(int(faded >> 24), 128, 2);
    EXPECT_NEAR(int((faded >> 16) & 0xFF), 127, 2);
}

TEST(Renderer, RotationTurnsAroundThePivot) {
    auto renderer = Offscreen();
    // 40 x 10 bar centred on (50, 50); a quarter turn makes it stand upright.
    renderer->FillRect({30, 45, 40, 10}, Color::Red(), 90);
    auto pixels = renderer->ReadPixels();
    // The upright bar covers x 45 to 55 and y 30 to 70. The second point lies in the bar only as
    // it was before turning.
    EXPECT_EQ(pixels.At(50, 33), kRed);
    EXPECT_EQ(pixels.At(33, 50), kBlack);

    // Turning around the top-left corner swings the bar below its corner.
    renderer->Clear(Color::Black());
    renderer->FillRect({50, 50, 40, 10}, Color::Red(), 90, {0, 0});
    pixels = renderer->ReadPixels();
    // Positive angles turn clockwise on the screen, so the bar now covers x 40 to 50 and y 50 to
    // 90.
    EXPECT_EQ(pixels.At(45, 80), kRed);
    EXPECT_EQ(pixels.At(70, 55), kBlack);
}

TEST(Renderer, ClipLimitsDrawingUntilLifted) {
    auto renderer = Offscreen();
    renderer->SetClip(Rect{20, 20, 10, 10});
    renderer->FillRect({0, 0, 100, 100}, Color::Red());
    auto pixels = renderer->ReadPixels();
    // All three points are inside the filled area; only the first is also inside the clip, which
    // spans 20 to 29 both ways.
    EXPECT_EQ(pixels.At(25, 25), kRed);
    EXPECT_EQ(pixels.At(35, 25), kBlack);
    EXPECT_EQ(pixels.At(25, 15), kBlack);

    renderer->SetClip(std::nullopt);
    renderer->FillRect({0, 0, 100, 100}, Color::Green());
    pixels = renderer->ReadPixels();
    EXPECT_EQ(pixels.At(90, 90), kGreen);
}

TEST(Renderer, LogicalCanvasIsScaledToTheOutput) {
    auto renderer = Renderer::CreateOffscreen(54, 96, 1080, 1920);
    renderer->Clear(Color::Black());
    EXPECT_EQ(renderer->LogicalWidth(), 1080);
    EXPECT_EQ(renderer->LogicalHeight(), 1920);
    // The output is 1/20 of the canvas: the clip edge at 540 falls on column 27, and the lower
    // edge of the red fill at 960 on row 48.
    renderer->SetClip(Rect{0, 0, 540, 1920});
    renderer->FillRect({0, 0, 1080, 960}, Color::Red());
    const auto pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.w, 54);
    ASSERT_EQ(pixels.h, 96);
    EXPECT_EQ(pixels.At(10, 10), kRed);
    EXPECT_EQ(pixels.At(10, 60), kBlack);
    EXPECT_EQ(pixels.At(40, 10), kBlack) << "the clip is in canvas pixels too";

    // Reading the frame leaves scaling and clip as they were.
    renderer->FillRect({0, 960, 1080, 960}, Color::Green());
    // The green fill asks for the full width from row 48 down. Green at column 10 shows that the
    // scale survived the read, black at column 40 that the clip did.
    EXPECT_EQ(renderer->ReadPixels().At(10, 60), kGreen);
    EXPECT_EQ(renderer->ReadPixels().At(40, 60), kBlack);
}

// The dummy video driver has no accelerated renderer, so this takes the software fallback.
TEST(Renderer, WindowRendererFallsBackToSoftwareAndScalesTheCanvas) {
    // SDL picks its video driver when the subsystem starts, so the hint has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 54, 96, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner scope destroys the renderer before the window it draws to.
        auto renderer = Renderer::CreateForWindow(window, 1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->Clear(Color::Black());
        renderer->FillRect({0, 0, 540, 1920}, Color::Red());
        const auto pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.w, 54);
        EXPECT_EQ(pixels.At(10, 50), kRed);
        EXPECT_EQ(pixels.At(40, 50), kBlack);
        // Presenting comes last because SDL does not promise the contents of the back buffer
        // afterwards.
        renderer->Present();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(Renderer, PngRoundTripAndUnreadableFiles) {
    testsupport::TempDir dir;
    auto renderer = Offscreen(8, 4);
    // Only the left half is red, so a picture loaded mirrored or shifted would show.
    renderer->FillRect({0, 0, 4, 4}, Color::Red());
    const std::string png = (dir / "frame.png").string();
    ASSERT_TRUE(renderer->SavePng(png));

    auto loaded = Texture::LoadFile(*renderer, png);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 8);
    EXPECT_EQ(loaded->Height(), 4);
    // Wipes the red drawn earlier, so the pixels read next can come only from the loaded file.
    renderer->Clear(Color::Black());
    renderer->DrawTexture(*loaded, {}, {0, 0, 8, 4});
    EXPECT_EQ(renderer->ReadPixels().At(1, 1), kRed);
    EXPECT_EQ(renderer->ReadPixels().At(6, 1), kBlack);

    const std::string garbage = (dir / "garbage.png").string();
    std::ofstream(garbage) << "not a picture";
    for (const std::string& bad : {(dir / "missing.png").string(), garbage}) {
        eng::Log::Capture log;
        EXPECT_EQ(Texture::LoadFile(*renderer, bad), nullptr);
        // One line break in the log means exactly one message for each failed load.
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains("cannot load the picture " + bad)) << log.Text();
    }

    eng::Log::Capture log;
    const std::string unwritable = (dir / "no-such-folder" / "frame.png").string();
    EXPECT_FALSE(renderer->SavePng(unwritable));
    EXPECT_TRUE(log.Contains(unwritable));
}

TEST(Renderer, TextureMayOutliveItsRenderer) {
    auto renderer = Offscreen();
    auto texture = RedGreen(*renderer);
    EXPECT_TRUE(texture->IsFrom(*renderer));
    // SDL destroys a renderer's textures along with it, so the handle is already gone when the
    // texture is released.
    renderer.reset();
    texture.reset();  // must not free the handle a second time (the sanitizer build checks)
}

}  // namespace
