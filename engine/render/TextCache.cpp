/*
 * Turns a line of text into a texture through an LRU cache. Get builds a key, returns the kept
 * entry if it belongs to the asking renderer or records a failure, and otherwise rasterises the
 * line and stores the result under the same key. Each entry is charged four bytes per texel, which
 * the cache weighs against its byte limit.
 */
#include "engine/render/TextCache.h"

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace eng {
namespace {

// The text comes last, so a separator inside it cannot be taken for the end of another field.
std::string KeyOf(const FontLibrary& fonts, int size, Color color, std::string_view text) {
    return fmt::format("{}\x1f{}\x1f{:08x}\x1f{}", fonts.Path(), size, color.ToRgba8(), text);
}

size_t BytesOf(const Texture* texture) {
    return texture ? static_cast<size_t>(texture->Width()) * texture->Height() * 4 : 0;
}

}  // namespace

TextCache::TextCache(size_t maxEntries, size_t maxBytes) : cache_(maxEntries, maxBytes) {}

std::shared_ptr<Texture> TextCache::Get(Renderer& renderer, FontLibrary& fonts, int size, Color color,
                                        std::string_view text) {
    if (text.empty()) return nullptr;
    const std::string key = KeyOf(fonts, size, color, text);
    // An entry made by another (maybe already gone) renderer is made again for this one.
    if (auto* hit = cache_.Find(key); hit && (!*hit || (*hit)->IsFrom(renderer))) return *hit;
    auto texture = Rasterise(renderer, fonts, size, color, text);
    // A failure is kept too, so a broken line is reported once instead of every frame.
    return cache_.Put(key, texture, BytesOf(texture.get()));
}

std::shared_ptr<Texture> TextCache::Rasterise(Renderer& renderer, FontLibrary& fonts, int size, Color color,
                                              std::string_view text) {
    // Counted before the font is looked up, so failed attempts count too.
    ++rasterisations_;
    TTF_Font* font = fonts.Get(size);
    // The view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, std::string(text).c_str(), color.ToSdl()) : nullptr;
    if (!surface) {
        Log::Error("cannot draw the text \"{}\" at size {}: {}", text, size, font ? TTF_GetError() : "no font open");
        return nullptr;
    }
    auto texture = Texture::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace eng
