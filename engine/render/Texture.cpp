/*
 * Creates, uploads and frees textures, at once from a surface or a file, or later for deferred
 * ones. A deferred texture holds a pixel source until the first request for its handle or opacity,
 * or MakePixelsTogether, runs MakeSurface and then Finish. MakeSurface only makes pixels and may
 * run on a worker; Finish uploads and logs, and belongs on the main thread. Both steps and the
 * destructor check the renderer's lifetime token, since a texture may outlive its renderer.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace eng {
namespace {

// The surface on the renderer, with linear scaling; null when SDL refuses it.
SDL_Texture* UploadSurface(Renderer& renderer, SDL_Surface* surface) {
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer.Handle(), surface);
    if (handle) SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

// Judged by the format, not the texels: a picture with an alpha channel is blended even when each
// of its texels is solid.
bool IsOpaque(SDL_Surface* surface) { return surface->format->Amask == 0 && !SDL_HasColorKey(surface); }

std::shared_ptr<Texture> Upload(Renderer& renderer, SDL_Surface* surface) {
    SDL_Texture* handle = UploadSurface(renderer, surface);
    if (!handle) return nullptr;
    return std::make_shared<Texture>(handle, renderer.Lifetime(), IsOpaque(surface));
}

}  // namespace

Texture::Texture(SDL_Texture* handle, std::weak_ptr<const void> rendererLifetime, bool opaque)
    : handle_(handle), rendererLifetime_(std::move(rendererLifetime)), opaque_(opaque) {
    SDL_QueryTexture(handle_, nullptr, nullptr, &width_, &height_);
}

Texture::Texture(Renderer& renderer, int width, int height, std::string source, PixelSource pixels)
    : rendererLifetime_(renderer.Lifetime()),
      width_(width),
      height_(height),
      renderer_(&renderer),
      sourceName_(std::move(source)),
      source_(std::move(pixels)) {}

Texture::~Texture() {
    if (handle_ && !rendererLifetime_.expired()) SDL_DestroyTexture(handle_);
}

bool Texture::IsFrom(const Renderer& renderer) const {
    auto lifetime = renderer.Lifetime();
    // When neither orders before the other, both share one control block. This still works after
    // the token has expired, and the weak_ptr held here keeps that block from being reused for a
    // new renderer.
    return !rendererLifetime_.owner_before(lifetime) && !lifetime.owner_before(rendererLifetime_);
}

std::shared_ptr<Texture> Texture::FromSurface(Renderer& renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto texture = Upload(renderer, surface);
    if (!texture) Log::Error("cannot upload a {}x{} picture: {}", surface->w, surface->h, SDL_GetError());
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(Renderer& renderer, const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("cannot load the picture {}: {}", path, IMG_GetError());
        return nullptr;
    }
    auto texture = Upload(renderer, surface);
    if (!texture) Log::Error("cannot upload the picture {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(Renderer& renderer, int width, int height, std::string source, PixelSource pixels) {
    return std::shared_ptr<Texture>(new Texture(renderer, width, height, std::move(source), std::move(pixels)));
}

void Texture::MakePixelsTogether(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> pending;
    std::set<const Texture*> seen;
    // Duplicates must go: listed twice, a texture's source could run on two threads at once and
    // its result would be finished twice.
    for (const Texture* texture : textures)
        if (texture && !texture->Decoded() && seen.insert(texture).second) pending.push_back(texture);
    std::vector<Made> made(pending.size());
    std::atomic<size_t> next = 0;
    auto work = [&] {
        // Each index is handed out once and made already has its full size, so the threads write
        // separate slots without a lock.
        for (size_t i; (i = next++) < pending.size();) made[i] = pending[i]->MakeSurface();
    };
    constexpr size_t kMostWorkers = 8;  // the calling thread included
    // hardware_concurrency may report 0, hence the 1. With 16 hardware threads, 3 pictures use 3
    // workers and 20 use 8.
    const size_t workers = std::min({pending.size(), size_t{std::max(1u, std::thread::hardware_concurrency())}, kMostWorkers});
    {
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
        work();
    }  // the helpers are joined here
    for (size_t i = 0; i < pending.size(); ++i) pending[i]->Finish(std::move(made[i]));
}

Texture::Made Texture::MakeSurface() const {
    Made made;
    if (!rendererLifetime_.expired()) made.surface = source_(&made.why);
    return made;
}

void Texture::Finish(Made made) const {
    // Emptied first, whatever follows, so a failure is not tried again on the next draw.
    source_ = nullptr;
    SDL_Surface* surface = made.surface;
    if (rendererLifetime_.expired()) {
        SDL_FreeSurface(surface);  // the renderer went: nothing is left to draw on
        return;
    }
    // Each failure leaves handle_ null, which DrawTexture skips. The size must match because
    // Width() and Height() may already have given out the announced one.
    if (!surface)
        Log::Error("the picture {} does not decode: {}", sourceName_, made.why);
    else if (surface->w != width_ || surface->h != height_)
        Log::Error("the picture {} announced as {}x{} decoded as {}x{}; it is not drawn", sourceName_, width_, height_, surface->w,
                   surface->h);
    else if (!(handle_ = UploadSurface(*renderer_, surface)))
        Log::Error("cannot upload the picture {}: {}", sourceName_, SDL_GetError());
    else
        opaque_ = IsOpaque(surface);
    SDL_FreeSurface(surface);
}

}  // namespace eng
