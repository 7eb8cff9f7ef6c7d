#pragma once
#include "engine/render/Color.h"
#include "engine/render/LruCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class FontLibrary;
class Renderer;
class Texture;

// Single lines of text rasterised once per (font, size, colour, text) and kept as textures;
// the least recently used ones go once the cache holds too many or too many bytes.
class TextCache {
public:
    static constexpr size_t kDefaultMaxEntries = 1024;
    static constexpr size_t kDefaultMaxBytes = 64u << 20;

    explicit TextCache(size_t maxEntries = kDefaultMaxEntries, size_t maxBytes = kDefaultMaxBytes);

    // The line's texture; null for empty text or when the font cannot render it (logged once).
    std::shared_ptr<Texture> Get(Renderer& renderer, FontLibrary& fonts, int size, Color color, std::string_view text);
    size_t Size() const { return cache_.Size(); }
    size_t Bytes() const { return cache_.Cost(); }
    // How many times text was rasterised (cache misses).
    uint64_t Rasterisations() const { return rasterisations_; }
    void Clear() { cache_.Clear(); }

private:
    std::shared_ptr<Texture> Rasterise(Renderer& renderer, FontLibrary& fonts, int size, Color color,
                                       std::string_view text);

    LruCache<std::string, std::shared_ptr<Texture>> cache_;
    uint64_t rasterisations_ = 0;
};

}  // namespace eng
