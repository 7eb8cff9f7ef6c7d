#pragma once
#include "engine/render/Geometry.h"
#include "engine/render/LruCache.h"
#include "engine/render/TextStyle.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FontLibrary;
class Renderer;
class TextCache;
class Texture;

// Sets plain UTF-8 text in rectangles: breaks it into lines (kept per text, size and width),
// aligns the block and draws each line from the text cache.
class TextPainter {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextPainter(Renderer& renderer, FontLibrary& fonts, TextCache& cache);

    void Draw(std::string_view utf8, const Rect& box, const TextStyle& style);
    // The size the text needs when set at most width wide (whole pixels).
    Vec2 PreferredSize(std::string_view utf8, const TextStyle& style, float width = kUnbounded);
    // The lines the text is set in at this width (any width when the style does not wrap);
    // the reference holds until the next call that lays text out.
    const std::vector<std::string>& Lines(std::string_view utf8, const TextStyle& style, float width);

    // One line in one colour with its top-left corner at position; returns its width. Runs of
    // differently coloured text are drawn one after another with this.
    float DrawRun(std::string_view run, Vec2 position, int size, Color color);
    float RunWidth(std::string_view run, int size);
    // Distance between the tops of two consecutive lines.
    float LineAdvance(const TextStyle& style);
    // Height of a block of lineCount lines.
    float BlockHeight(int lineCount, const TextStyle& style);

private:
    std::shared_ptr<Texture> LineTexture(std::string_view line, int size);
    void Blit(const Texture& texture, Vec2 position, Color color);

    Renderer& renderer_;
    FontLibrary& fonts_;
    TextCache& cache_;
    LruCache<std::string, std::vector<std::string>> layouts_;
};

}  // namespace eng
