#include "engine/assets/SpriteDecoder.h"

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

bool ReadNumbers(const nlohmann::json& doc, const char* key, size_t count, float* out) {
    if (!doc.contains(key)) return true;
    const auto& list = doc[key];
    if (!list.is_array() || list.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!list[i].is_number()) return false;
        out[i] = list[i].get<float>();
    }
    return true;
}

// The decoded picture (the caller frees it), or null with the reason in IMG_GetError.
SDL_Surface* DecodePng(std::span<const uint8_t> png) {
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    return stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
}

// The picture in four bytes a texel: a three-byte picture (an opaque PNG without a colour key)
// becomes the same picture in the 32-bit layout without alpha, which the renderer takes as it
// is, so that this work is done where the pixels are made (maybe a worker thread) rather than
// in the upload. Null with the reason in SDL_GetError when that fails; frees `surface`.
SDL_Surface* InFourBytes(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 3 || SDL_HasColorKey(surface)) return surface;
    SDL_Surface* wide = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(surface);
    return wide;
}

// The big-endian 32-bit number at `at`.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

struct PictureSize {
    uint32_t width, height;
};

// The size a PNG header gives, or none when the bytes do not start as a PNG picture.
std::optional<PictureSize> ReadPngSize(std::span<const uint8_t> png) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr size_t kHeaderEnd = sizeof(kSignature) + 8;  // the signature, IHDR's length and name, width, height
    if (png.size() < kHeaderEnd || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) return std::nullopt;
    return PictureSize{ReadBigEndian(png, 16), ReadBigEndian(png, 20)};
}

// A sprite of the whole texture, its side file applied.
std::shared_ptr<const Sprite> MakeSprite(const std::string& name, std::shared_ptr<Texture> texture,
                                         const std::optional<std::string>& side, const std::string& source) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    if (side) SpriteDecoder::ApplySide(*sprite, *side, source);
    return sprite;
}

}  // namespace

bool SpriteDecoder::IsPicture(std::span<const uint8_t> png, int maxSide, std::string* why) {
    const std::optional<PictureSize> size = ReadPngSize(png);
    if (!size) {
        *why = "not a PNG picture";
        return false;
    }
    const auto [width, height] = *size;
    if (width == 0 || height == 0 || width > uint32_t(maxSide) || height > uint32_t(maxSide)) {
        *why = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " texels, more than " +
               std::to_string(maxSide) + " each way are refused";
        return false;
    }
    SDL_Surface* surface = DecodePng(png);
    if (!surface) {
        *why = std::string("the picture does not decode: ") + IMG_GetError();
        return false;
    }
    SDL_FreeSurface(surface);
    return true;
}

bool SpriteDecoder::ApplySide(Sprite& sprite, const std::string& side, const std::string& source) {
    const auto doc = JsonReader::Parse(side).value_or(nullptr);
    float pivot[2] = {sprite.pivot.x, sprite.pivot.y};
    float border[4] = {};
    const Vec2 size = sprite.NativeSize();
    const bool read = doc.is_object() && ReadNumbers(doc, "pivot", 2, pivot) && ReadNumbers(doc, "border", 4, border);
    const bool fits = border[0] >= 0 && border[1] >= 0 && border[2] >= 0 && border[3] >= 0 &&
                      border[0] + border[2] <= size.x && border[1] + border[3] <= size.y;
    if (!read || !fits) {
        Log::Error("the side file of the picture {} does not read (pivot [x, y], border [left, bottom, right, top] "
                   "within the picture); it is ignored", source);
        return false;
    }
    sprite.pivot = {pivot[0], pivot[1]};
    sprite.border = {border[0], border[1], border[2], border[3]};
    return true;
}

std::shared_ptr<const Sprite> SpriteDecoder::Decode(Renderer& renderer, const std::string& name, const std::string& source,
                                                    std::span<const uint8_t> png, const std::optional<std::string>& side) {
    SDL_Surface* surface = DecodePng(png);
    if (!surface) {
        Log::Error("the picture {} does not decode: {}", source, IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    return MakeSprite(name, std::move(texture), side, source);
}

std::shared_ptr<const Sprite> SpriteDecoder::DecodeDeferred(Renderer& renderer, const std::string& name, const std::string& source,
                                                            std::shared_ptr<const std::vector<uint8_t>> png,
                                                            const std::optional<std::string>& side) {
    const std::optional<PictureSize> size = ReadPngSize(*png);
    constexpr uint32_t kLargestSide = 1u << 30;
    if (!size || size->width == 0 || size->height == 0 || size->width > kLargestSide || size->height > kLargestSide) {
        Log::Error("the picture {} does not decode: {}", source, size ? "its header gives no usable size" : "not a PNG picture");
        return nullptr;
    }
    // The PNG loader starts here, on the main thread, so that decoding on worker threads
    // finds it ready (its error text is kept per thread).
    [[maybe_unused]] static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    auto pixels = [png = std::move(png)](std::string* why) -> SDL_Surface* {
        SDL_Surface* surface = DecodePng(*png);
        if (surface) surface = InFourBytes(surface);
        if (!surface) *why = IMG_GetError();
        return surface;
    };
    auto texture = Texture::Deferred(renderer, int(size->width), int(size->height), source, std::move(pixels));
    return MakeSprite(name, std::move(texture), side, source);
}

}  // namespace eng
