#pragma once
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Texture;

// Draws in the logical canvas space (origin top-left, y down); the backend scales it to the
// output keeping its aspect. Either a window's renderer or an offscreen software one.
class Renderer {
public:
    // One draw call as it reached SDL, for replaying a frame without the engine (benchmarks).
    // A texture call keeps the SDL texture, which lives as long as its Texture.
    struct DrawCommand {
        enum class Kind { Clear, Fill, Texture, Clip };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{};
        bool hasSource = false;
        SDL_Rect source{};
        SDL_FRect target{};
        double angle = 0;
        SDL_FPoint center{};
        bool clipped = false;  // Clip: false draws everywhere again
        SDL_Rect clip{};
    };

    // A copy of the output, each pixel packed as 0xRRGGBBAA.
    struct Pixels {
        int w = 0, h = 0;
        std::vector<uint32_t> rgba;
        uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * w + x]; }
    };

    // A software renderer drawing into a w x h picture in memory; needs no display at all.
    // The logical size defaults to the picture's size. Null and an error line on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int w, int h, int logicalW = 0, int logicalH = 0);
    // The window's renderer: accelerated where available, software otherwise.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, int logicalW, int logicalH);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole output (the clip does not apply) and restarts the draw-call count.
    void Clear(Color color);
    // Alpha-blended; rotated clockwise by angleDegrees around pivot (a fraction of dst).
    void FillRect(const Rect& dst, Color color, float angleDegrees = 0, Vec2 pivot = {0.5f, 0.5f});
    // src in texels, w == 0 means the whole texture; tint multiplies colour and alpha;
    // rotated clockwise by angleDegrees around pivot (a fraction of dst). A deferred texture gets
    // its pixels here on its first draw; one without pixels draws nothing.
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint = {},
                     float angleDegrees = 0, Vec2 pivot = {0.5f, 0.5f});
    // Limits drawing to a canvas rectangle; nullopt draws everywhere again.
    void SetClip(std::optional<Rect> clip);
    void Present();

    // The current frame, for tests and screenshots.
    Pixels ReadPixels() const;
    bool SavePng(const std::string& path) const;

    int LogicalWidth() const { return logicalW_; }
    int LogicalHeight() const { return logicalH_; }
    SDL_Renderer* Handle() const { return handle_; }
    // Draws issued since the last Clear (fully transparent ones are skipped, not counted).
    uint64_t DrawCalls() const { return drawCalls_; }
    // While a list is set, every draw and clip change is also appended to it; null stops.
    void RecordDrawList(std::vector<DrawCommand>* list) { recording_ = list; }
    // Expires when the renderer goes; textures check it before freeing their handle.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    Renderer(SDL_Renderer* handle, SDL_Surface* target, int logicalW, int logicalH);
    const Texture* WhiteTexture();

    SDL_Renderer* handle_;
    SDL_Surface* target_;  // owned; the offscreen picture, null for a window
    int logicalW_;
    int logicalH_;
    uint64_t drawCalls_ = 0;
    std::vector<DrawCommand>* recording_ = nullptr;
    std::shared_ptr<const void> lifetime_;
    std::shared_ptr<Texture> white_;  // 1 x 1, for rotated solid rectangles
};

}  // namespace eng
