/*
 * Lays out text and draws it line by line. Draw and PreferredSize both take their lines from
 * Lines, which keeps the break results in an LRU cache, so measuring and drawing agree for the
 * same width. Each line then becomes a white texture from the text cache, which Blit tints and
 * places on whole pixels. DrawRun skips the layout and draws a single run directly.
 */
#include "engine/render/TextPainter.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/LineBreaker.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {
namespace {

constexpr size_t kMaxLayouts = 2048;
constexpr size_t kMaxLayoutBytes = 4u << 20;

// How much of the free space goes before the text.
float Share(HorizontalAlign a) { return a == HorizontalAlign::Left ? 0.0f : a == HorizontalAlign::Center ? 0.5f : 1.0f; }
float Share(VerticalAlign a) { return a == VerticalAlign::Top ? 0.0f : a == VerticalAlign::Middle ? 0.5f : 1.0f; }

}  // namespace

TextPainter::TextPainter(Renderer& renderer, FontLibrary& fonts, TextCache& cache)
    : renderer_(renderer), fonts_(fonts), cache_(cache), layouts_(kMaxLayouts, kMaxLayoutBytes) {}

const std::vector<std::string>& TextPainter::Lines(std::string_view utf8, const TextStyle& style, float width) {
    // Unwrapped text ignores the width, so one entry serves every box it is set in.
    if (!style.wrap) width = kUnbounded;
    // The width's bits go into the key, so only exactly equal widths share an entry: 100 becomes
    // 42c80000.
    const std::string key =
        fmt::format("{}\x1f{}\x1f{:08x}\x1f{}", fonts_.Path(), style.size, std::bit_cast<uint32_t>(width), utf8);
    if (auto* hit = layouts_.Find(key)) return *hit;
    const int size = style.size;
    auto lines = LineBreaker::Break(utf8, width, [&](std::string_view s) { return float(fonts_.MeasureWidth(s, size)); });
    return layouts_.Put(key, std::move(lines), key.size() + utf8.size());
}

float TextPainter::LineAdvance(const TextStyle& style) {
    return static_cast<float>(fonts_.LineHeight(style.size)) * style.lineSpacing;
}

float TextPainter::BlockHeight(int lineCount, const TextStyle& style) {
    if (lineCount <= 0) return 0;
    // The last line adds the font's height, not a full advance: three lines with line height 40,
    // spacing 1.5 and font height 38 take 2 x 60 + 38 = 158.
    return LineAdvance(style) * static_cast<float>(lineCount - 1) + static_cast<float>(fonts_.Height(style.size));
}

void TextPainter::Draw(std::string_view utf8, const Rect& box, const TextStyle& style) {
    const std::vector<std::string>& lines = Lines(utf8, style, box.w);
    const float advance = LineAdvance(style);
    // In a box 300 high, a block of 158 set to Middle starts (300 - 158) x 0.5 = 71 below the top.
    // Text taller than the box makes the free space negative and, unless aligned to the top,
    // starts above it.
    float y = box.y + (box.h - BlockHeight(static_cast<int>(lines.size()), style)) * Share(style.vertical);
    for (const std::string& line : lines) {
        if (auto texture = LineTexture(line, style.size)) {
            const float x = box.x + (box.w - static_cast<float>(texture->Width())) * Share(style.horizontal);
            Blit(*texture, {x, y}, style.color);
        }
        // Outside the test, so an empty line, which has no texture, still takes up its height.
        y += advance;
    }
}

Vec2 TextPainter::PreferredSize(std::string_view utf8, const TextStyle& style, float width) {
    const std::vector<std::string>& lines = Lines(utf8, style, width);
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, RunWidth(line, style.size));
    return {widest, std::ceil(BlockHeight(static_cast<int>(lines.size()), style))};
}

float TextPainter::DrawRun(std::string_view run, Vec2 position, int size, Color color) {
    auto texture = LineTexture(run, size);
    // Empty or failed text takes no width, so a caller placing runs in a row does not move on.
    if (!texture) return 0;
    Blit(*texture, position, color);
    return static_cast<float>(texture->Width());
}

std::shared_ptr<Texture> TextPainter::LineTexture(std::string_view line, int size) {
    // Rasterised in white and tinted when drawn, so a colour change or a fade never rasterises again.
    return cache_.Get(renderer_, fonts_, size, Color::White(), line);
}

void TextPainter::Blit(const Texture& texture, Vec2 position, Color color) {
    // Whole pixels keep the glyphs sharp.
    const Rect dst{std::round(position.x), std::round(position.y), static_cast<float>(texture.Width()),
                   static_cast<float>(texture.Height())};
    renderer_.DrawTexture(texture, {}, dst, color);
}

float TextPainter::RunWidth(std::string_view run, int size) { return static_cast<float>(fonts_.MeasureWidth(run, size)); }

}  // namespace eng
