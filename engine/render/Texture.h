#pragma once
#include <SDL2/SDL_render.h>

#include <memory>
#include <string>

namespace eng {

class Renderer;

// A picture on the renderer's side. Owns its SDL_Texture; a texture that outlives its renderer
// (whose destruction already freed every texture) simply lets go of the handle.
class Texture {
public:
    // opaque: the picture has no transparent texel, so it may be copied without blending.
    Texture(SDL_Texture* handle, std::weak_ptr<const void> rendererLifetime, bool opaque);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads the surface (the caller keeps ownership of it); null and an error line on failure.
    static std::shared_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface* surface);
    // Loads a PNG file; null and one error line naming the path on failure.
    static std::shared_ptr<Texture> LoadFile(Renderer& renderer, const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Handle() const { return handle_; }
    bool Opaque() const { return opaque_; }
    // Whether this texture was made by that renderer (and so may be drawn by it).
    bool IsFrom(const Renderer& renderer) const;

private:
    SDL_Texture* handle_;
    std::weak_ptr<const void> rendererLifetime_;
    bool opaque_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
