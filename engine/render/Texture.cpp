#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

namespace eng {
namespace {

std::shared_ptr<Texture> Upload(Renderer& renderer, SDL_Surface* surface) {
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer.Handle(), surface);
    if (!handle) return nullptr;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    const bool opaque = surface->format->Amask == 0 && !SDL_HasColorKey(surface);
    return std::make_shared<Texture>(handle, renderer.Lifetime(), opaque);
}

}  // namespace

Texture::Texture(SDL_Texture* handle, std::weak_ptr<const void> rendererLifetime, bool opaque)
    : handle_(handle), rendererLifetime_(std::move(rendererLifetime)), opaque_(opaque) {
    SDL_QueryTexture(handle_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
    if (!rendererLifetime_.expired()) SDL_DestroyTexture(handle_);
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

}  // namespace eng
