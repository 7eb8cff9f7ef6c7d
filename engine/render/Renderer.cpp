/*
 * Turns rectangles, textures and clips given in canvas units into SDL render calls. A factory
 * makes the SDL renderer, and for offscreen use the surface beneath it, and hands them to the
 * private constructor, which sets the logical size SDL scales by. Fills and texture draws drop
 * empty or transparent requests, then issue the call, count it and, while a list is set, append a
 * matching command. The lifetime token made here tells textures whether their SDL handles still
 * exist.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>

#include <cmath>

namespace eng {
namespace {

SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

// The smallest whole-pixel rectangle covering r.
SDL_Rect Covering(const Rect& r) {
    // Rounds outwards, so a fractional edge widens the result: x 1.5 with w 2 spans 1.5 to 3.5 and
    // becomes left 1, right 4, width 3.
    int left = static_cast<int>(std::floor(r.x));
    int top = static_cast<int>(std::floor(r.y));
    int right = static_cast<int>(std::ceil(r.x + r.w));
    int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Visible(const Rect& dst, Color color) { return dst.w > 0 && dst.h > 0 && color.a > 0; }

}  // namespace

Renderer::Renderer(SDL_Renderer* handle, SDL_Surface* target, int logicalW, int logicalH)
    : handle_(handle), target_(target), logicalW_(logicalW), logicalH_(logicalH),
      lifetime_(std::make_shared<int>(0)) {
    SDL_RenderSetLogicalSize(handle_, logicalW_, logicalH_);
    SDL_SetRenderDrawBlendMode(handle_, SDL_BLENDMODE_BLEND);
}

// The order matters: white_ goes while the token is still alive, so it frees its own handle;
// SDL_DestroyRenderer then frees the textures that remain; the surface goes last because the
// software renderer draws into it.
Renderer::~Renderer() {
    white_.reset();
    lifetime_.reset();  // textures still held elsewhere must not free their handles any more
    SDL_DestroyRenderer(handle_);
    if (target_) SDL_FreeSurface(target_);
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int w, int h, int logicalW, int logicalH) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!target) {
        Log::Error("cannot make a {}x{} offscreen picture: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* handle = SDL_CreateSoftwareRenderer(target);
    if (!handle) {
        Log::Error("cannot make the offscreen renderer: {}", SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    // Each logical side falls back on its own: an 800 x 600 picture asked for with logicalW 400
    // and logicalH 0 gets a 400 x 600 canvas.
    return std::unique_ptr<Renderer>(
        new Renderer(handle, target, logicalW > 0 ? logicalW : w, logicalH > 0 ? logicalH : h));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, int logicalW, int logicalH) {
    SDL_Renderer* handle = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!handle) {
        Log::Warn("no accelerated renderer ({}), drawing in software", SDL_GetError());
        handle = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!handle) {
        Log::Error("cannot make a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(handle, nullptr, logicalW, logicalH));
}

void Renderer::Clear(Color color) {
    SDL_Color c = color.ToSdl();
    SDL_SetRenderDrawColor(handle_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(handle_);
    // Only the count restarts; a recording list keeps its earlier commands and gains a Clear.
    drawCalls_ = 0;
    if (recording_) {
        DrawCommand clear;
        clear.kind = DrawCommand::Kind::Clear;
        clear.color = c;
        recording_->push_back(clear);
    }
}

void Renderer::FillRect(const Rect& dst, Color color, float angleDegrees, Vec2 pivot) {
    if (!Visible(dst, color)) return;
    // SDL's plain fill takes no angle, so a turned rectangle is the white texel stretched over dst
    // and tinted. DrawTexture counts and records it, as a Texture command, hence the early return.
    if (angleDegrees != 0) {
        if (const Texture* white = WhiteTexture()) DrawTexture(*white, {}, dst, color, angleDegrees, pivot);
        return;
    }
    SDL_Color c = color.ToSdl();
    SDL_SetRenderDrawColor(handle_, c.r, c.g, c.b, c.a);
    SDL_FRect rect = ToSdl(dst);
    SDL_RenderFillRectF(handle_, &rect);
    ++drawCalls_;
    if (recording_) {
        DrawCommand fill;
        fill.color = c;
        fill.target = rect;
        recording_->push_back(fill);
    }
}

void Renderer::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint,
                           float angleDegrees, Vec2 pivot) {
    // Visibility is tested first because Handle() makes a deferred texture's pixels, and an
    // invisible draw must not cause that work.
    if (!Visible(dst, tint) || !texture.Handle()) return;
    SDL_Color c = tint.ToSdl();
    // The tint is state of the SDL texture, shared by all its draws, so it is set each time;
    // otherwise the previous draw's tint would remain.
    SDL_SetTextureColorMod(texture.Handle(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.Handle(), c.a);
    // Opaque pictures drawn at full alpha are copied, which is much cheaper than blending.
    const bool copy = texture.Opaque() && c.a == 255;
    SDL_SetTextureBlendMode(texture.Handle(), copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect source = Covering(src);
    SDL_FRect target = ToSdl(dst);
    // SDL wants the pivot in dst's units from its top-left corner: 0.5, 0.5 on a 200 x 100 target
    // gives 100, 50.
    SDL_FPoint center{dst.w * pivot.x, dst.h * pivot.y};
    SDL_RenderCopyExF(handle_, texture.Handle(), src.w > 0 ? &source : nullptr, &target, angleDegrees, &center,
                      SDL_FLIP_NONE);
    ++drawCalls_;
    if (recording_)
        recording_->push_back({DrawCommand::Kind::Texture, texture.Handle(), copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, c,
                               src.w > 0, source, target, angleDegrees, center, false, {}});
}

void Renderer::SetClip(std::optional<Rect> clip) {
    const SDL_Rect rect = clip ? Covering(*clip) : SDL_Rect{};
    SDL_RenderSetClipRect(handle_, clip ? &rect : nullptr);
    if (recording_) {
        DrawCommand change;
        change.kind = DrawCommand::Kind::Clip;
        change.clipped = clip.has_value();
        change.clip = rect;
        recording_->push_back(change);
    }
}

void Renderer::Present() { SDL_RenderPresent(handle_); }

Renderer::Pixels Renderer::ReadPixels() const {
    Pixels pixels;
    SDL_GetRendererOutputSize(handle_, &pixels.w, &pixels.h);
    pixels.rgba.resize(static_cast<size_t>(pixels.w) * pixels.h);
    // Read the whole output, letterbox included, without the logical scaling in the way.
    SDL_Rect clip;
    // The clip is read while the logical size is still in force, because its rectangle is in
    // canvas units, and is put back only after that size is restored.
    SDL_RenderGetClipRect(handle_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(handle_);
    SDL_RenderSetLogicalSize(handle_, 0, 0);
    if (SDL_RenderReadPixels(handle_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.rgba.data(), pixels.w * 4) != 0) {
        Log::Error("cannot read the frame back: {}", SDL_GetError());
    }
    SDL_RenderSetLogicalSize(handle_, logicalW_, logicalH_);
    SDL_RenderSetClipRect(handle_, clipped ? &clip : nullptr);
    return pixels;
}

bool Renderer::SavePng(const std::string& path) const {
    Pixels pixels = ReadPixels();
    // The surface borrows the pixel buffer instead of copying it, so pixels must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.w, pixels.h, 32, pixels.w * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot write the picture {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

// Made on first need and kept. If that fails white_ stays null, the rotated fill draws nothing and
// the next call tries again.
const Texture* Renderer::WhiteTexture() {
    if (!white_) {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(pixel, nullptr, 0xFFFFFFFFu);
        white_ = Texture::FromSurface(*this, pixel);
        SDL_FreeSurface(pixel);
    }
    return white_.get();
}

}  // namespace eng
