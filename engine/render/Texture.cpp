#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

namespace eng {
namespace {

// The surface on the renderer, with linear scaling; null when SDL refuses it.
SDL_Texture* UploadSurface(Renderer& renderer, SDL_Surface* surface) {
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer.Handle(), surface);
    if (handle) SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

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

Texture::Texture(Renderer& renderer, int width, int height, PixelSource source)
    : rendererLifetime_(renderer.Lifetime()), width_(width), height_(height), renderer_(&renderer), source_(std::move(source)) {}

Texture::~Texture() {
    if (handle_ && !rendererLifetime_.expired()) SDL_DestroyTexture(handle_);
}

bool Texture::IsFrom(const Renderer& renderer) const {
    auto lifetime = renderer.Lifetime();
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

std::shared_ptr<Texture> Texture::Deferred(Renderer& renderer, int width, int height, PixelSource source) {
    return std::shared_ptr<Texture>(new Texture(renderer, width, height, std::move(source)));
}

void Texture::MakePixels() const {
    const PixelSource source = std::move(source_);
    source_ = nullptr;
    if (rendererLifetime_.expired()) return;  // nothing left to draw on
    SDL_Surface* surface = source();
    if (!surface) return;
    if (surface->w != width_ || surface->h != height_)
        Log::Error("a picture announced as {}x{} decoded as {}x{}; it is not drawn", width_, height_, surface->w, surface->h);
    else if (!(handle_ = UploadSurface(*renderer_, surface)))
        Log::Error("cannot upload a {}x{} picture: {}", surface->w, surface->h, SDL_GetError());
    else
        opaque_ = IsOpaque(surface);
    SDL_FreeSurface(surface);
}

}  // namespace eng
