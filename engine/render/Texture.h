#pragma once
#include <SDL2/SDL_render.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Renderer;

// A picture on the renderer's side. Owns its SDL_Texture; a texture that outlives its renderer
// (whose destruction already freed every texture) simply lets go of the handle.
//
// A deferred texture knows its size from the start but gets its pixels only when it is first
// drawn (its handle or opacity first asked for): pictures that are loaded but never shown cost
// neither the decoding nor the memory. That happens once, on the main thread like every draw;
// pixels that fail to come are reported once and leave a texture that draws nothing.
class Texture {
public:
    // Makes the pixels of a deferred texture: a picture the caller frees, or null with the reason
    // in `why`. It may run on a worker thread, so it neither logs nor touches the renderer.
    using PixelSource = std::function<SDL_Surface*(std::string* why)>;

    // opaque: the picture has no transparent texel, so it may be copied without blending.
    Texture(SDL_Texture* handle, std::weak_ptr<const void> rendererLifetime, bool opaque);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads the surface (the caller keeps ownership of it); null and an error line on failure.
    static std::shared_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface* surface);
    // Loads a PNG file; null and one error line naming the path on failure.
    static std::shared_ptr<Texture> LoadFile(Renderer& renderer, const std::string& path);
    // A width x height texture whose pixels `pixels` makes on first use, uploaded to `renderer`;
    // `source` names the picture in error lines.
    static std::shared_ptr<Texture> Deferred(Renderer& renderer, int width, int height, std::string source, PixelSource pixels);
    // Gives every deferred texture of the list that has no pixels yet its pixels now, made side
    // by side on worker threads: for a screen that shows many new pictures at once. Uploads and
    // error lines stay on the calling (main) thread, in the list's order; the result is the same
    // as drawing each texture in turn.
    static void MakePixelsTogether(const std::vector<const Texture*>& textures);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Null for a deferred texture whose pixels did not come (or whose renderer is gone).
    SDL_Texture* Handle() const {
        Realise();
        return handle_;
    }
    bool Opaque() const {
        Realise();
        return opaque_;
    }
    // Whether the pixels have been made: always for a texture made from pixels, for a deferred
    // one once it has been drawn.
    bool Decoded() const { return !source_; }
    // Whether this texture was made by that renderer (and so may be drawn by it).
    bool IsFrom(const Renderer& renderer) const;

private:
    Texture(Renderer& renderer, int width, int height, std::string source, PixelSource pixels);
    // Makes and uploads a deferred texture's pixels, the first time only.
    void Realise() const {
        if (source_) Finish(MakeSurface());
    }
    struct Made {
        SDL_Surface* surface = nullptr;
        std::string why;
    };
    // The pixels, on any thread; none once the renderer is gone.
    Made MakeSurface() const;
    // Uploads the pixels (and frees them) or reports why there are none; main thread.
    void Finish(Made made) const;

    mutable SDL_Texture* handle_ = nullptr;
    std::weak_ptr<const void> rendererLifetime_;
    mutable bool opaque_ = false;
    int width_ = 0;
    int height_ = 0;
    Renderer* renderer_ = nullptr;  // a deferred texture's, until its pixels are made
    std::string sourceName_;        // a deferred texture's picture, for error lines
    mutable PixelSource source_;    // empty once the pixels are made
};

}  // namespace eng
