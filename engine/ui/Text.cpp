/*
 * Lays out plain or rich text into lines of coloured pieces and inline sprites, then draws them
 * aligned in the widget's box. Setters change the inputs, and LayoutAt finds a matching cached
 * layout or has Build make one. Measuring, listing lines and drawing all read such layouts, so
 * they agree on where lines break. The inline sprites are shared by every instance, and a
 * generation counter tells cached layouts when that set has been replaced.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineBreaker.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"

namespace eng {
namespace {

// Stands for no wrapping. Infinity equals itself, so a layout built with it can be found again in
// the cache by comparing widths.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Inline sprites stand in the text given to the line breaker as private-use characters
// carrying their index, so a sprite breaks and measures like one character of its width.
constexpr char32_t kSpriteBase = 0xE000;
constexpr size_t kMaxInlineSprites = 0x1900;
// One for the unbounded width and one for the wrapping width, so asking for PreferredSize and then
// drawing does not rebuild both every time.
constexpr size_t kCachedLayouts = 2;

std::vector<Sprite>& Sprites() {
    static std::vector<Sprite> sprites;
    return sprites;
}
// Part of every layout's cache key; it must grow whenever the sprite list is replaced.
uint64_t& SpriteGeneration() {
    static uint64_t generation = 1;
    return generation;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text as it is, except that characters that would read as sprite stand-ins (they have
// no glyph anyway) become U+FFFD.
void AppendWithoutStandIns(std::string& out, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t begin = at;
        const char32_t c = Utf8::Next(text, at);
        if (c >= kSpriteBase && c < kSpriteBase + kMaxInlineSprites) AppendUtf8(out, Utf8::kReplacement);
        else out.append(text.substr(begin, at - begin));
    }
}

int SpriteAt(std::string_view text, size_t offset) {
    size_t at = offset;
    const char32_t c = Utf8::Next(text, at);
    return c >= kSpriteBase && c < kSpriteBase + kMaxInlineSprites ? static_cast<int>(c - kSpriteBase) : -1;
}

// Scales the sprite to the font size in height and keeps its proportions: 64 by 32 at size 20 is
// 40 wide. A sprite without height takes a square. The index must be within the current list.
float SpriteWidth(int index, int size) {
    const Vec2 native = Sprites()[static_cast<size_t>(index)].NativeSize();
    return native.y > 0 ? std::round(native.x / native.y * static_cast<float>(size)) : static_cast<float>(size);
}

// Width of a stretch of laid-out text: font runs plus sprite stand-ins.
float Measure(FontLibrary& fonts, std::string_view text, int size) {
    float width = 0;
    size_t runStart = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t here = at;
        const int sprite = SpriteAt(text, here);
        Utf8::Next(text, at);
        if (sprite < 0) continue;
        width += static_cast<float>(fonts.MeasureWidth(text.substr(runStart, here - runStart), size));
        width += SpriteWidth(sprite, size);
        runStart = at;
    }
    return width + static_cast<float>(fonts.MeasureWidth(text.substr(runStart), size));
}

}  // namespace

void Text::SetInlineSprites(std::vector<Sprite> sprites) {
    if (sprites.size() > kMaxInlineSprites) sprites.resize(kMaxInlineSprites);
    Sprites() = std::move(sprites);
    // Cached pieces hold sprite indices and widths taken from the old list, so layouts of the
    // previous generation must stop matching.
    ++SpriteGeneration();
    if (Engine::Exists()) Engine::Get().MarkDirty();
}

const std::vector<Sprite>& Text::InlineSprites() { return Sprites(); }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Changed();
}

void Text::SetAlignment(eng::Alignment alignment) {
    alignment_ = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetRichTextEnabled(bool enabled) {
    richText_ = enabled;
    Changed();
}

float Text::LayoutWidth() const { return wrap_ && GetNode() ? Transform().Size().x : kUnbounded; }

// The reference points into layouts_, so it holds only until a later call builds another layout.
// Use it up before asking for a different width.
const Text::Layout& Text::LayoutAt(float width) const {
    for (const Layout& l : layouts_)
        if (l.text == text_ && l.size == fontSize_ && l.width == width && l.lineSpacing == lineSpacing_ &&
            l.rich == richText_ && l.spriteGeneration == SpriteGeneration())
            return l;
    // Drops the layout built first, not the one used least recently; a cache hit does not reorder
    // the list.
    if (layouts_.size() >= kCachedLayouts) layouts_.erase(layouts_.begin());
    layouts_.push_back(Build(width));
    return layouts_.back();
}

Text::Layout Text::Build(float width) const {
    // The leading fields are the key LayoutAt compares, so any new input that affects layout must
    // be added both here and there.
    Layout layout{text_, fontSize_, width, lineSpacing_, richText_, SpriteGeneration(), {}, 0, 0, 0};
    if (!Engine::Exists()) return layout;
    FontLibrary& fonts = Engine::Get().Fonts();
    const std::vector<RichSpan> spans =
        richText_ ? RichText::Parse(text_, Sprites().size()) : std::vector<RichSpan>{{text_, std::nullopt, -1}};
    // The text as the breaker sees it, and for each of its bytes the span it came from.
    std::string plain;
    std::vector<size_t> spanOf;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].sprite >= 0) AppendUtf8(plain, kSpriteBase + static_cast<char32_t>(spans[i].sprite));
        else AppendWithoutStandIns(plain, spans[i].text);
        spanOf.resize(plain.size(), i);
    }
    const int size = fontSize_;
    const auto lines = LineBreaker::Break(plain, width, [&](std::string_view s) { return Measure(fonts, s, size); });
    size_t cursor = 0;
    for (const std::string& text : lines) {
        // Searching from the end of the previous line skips bytes the breaker left out and keeps a
        // repeated line from matching its earlier twin.
        const size_t begin = plain.find(text, cursor);
        if (begin == std::string::npos) break;  // cannot happen: lines are pieces of the text in order
        cursor = begin + text.size();
        Line line;
        for (size_t at = begin; at < cursor;) {
            const size_t span = spanOf[at];
            size_t end = at;
            while (end < cursor && spanOf[end] == span) ++end;
            // The line's width so far is the piece's x, so the piece must be made before its own
            // width is added.
            Piece piece{plain.substr(at, end - at), spans[span].color, spans[span].sprite, line.width, 0};
            if (piece.sprite >= 0) piece.text.clear();
            piece.width = piece.sprite >= 0 ? SpriteWidth(piece.sprite, size)
                                            : static_cast<float>(fonts.MeasureWidth(piece.text, size));
            line.width += piece.width;
            line.pieces.push_back(std::move(piece));
            at = end;
        }
        layout.lines.push_back(std::move(line));
    }
    layout.lineAdvance = static_cast<float>(fonts.LineHeight(size)) * lineSpacing_;
    layout.lineHeight = static_cast<float>(fonts.Height(size));
    // The last line counts with its full height rather than its advance: three lines with advance
    // 40 and height 36 make 2 * 40 + 36 = 116.
    layout.height = layout.lines.empty()
                        ? 0
                        : std::ceil(layout.lineAdvance * float(layout.lines.size() - 1) + layout.lineHeight);
    return layout;
}

float Text::PreferredWidth() const {
    float widest = 0;
    for (const Line& line : LayoutAt(kUnbounded).lines) widest = std::max(widest, line.width);
    // Rounded up so that a box given this width is not a fraction too narrow for the widest line.
    return std::ceil(widest);
}

float Text::PreferredHeight() const { return LayoutAt(LayoutWidth()).height; }

Vec2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> out;
    for (const Line& line : LayoutAt(LayoutWidth()).lines) {
        std::string s;
        // Sprites are written back as their tags, while colour markup does not reappear.
        for (const Piece& p : line.pieces) s += p.sprite >= 0 ? "<sprite=" + std::to_string(p.sprite) + ">" : p.text;
        out.push_back(std::move(s));
    }
    return out;
}

void Text::DrawGraphic(const GraphicQuad& quad, Color color) {
    const Layout& layout = LayoutAt(LayoutWidth());
    // This also covers the case without an engine, where Build returns no lines, so Engine::Get
    // below is not reached.
    if (layout.lines.empty()) return;
    Engine& engine = Engine::Get();
    const Vec2 box = Transform().Size();
    // The spare height is shared out by the alignment; when the text is taller than the box it is
    // negative, and the overflow is shared out the same way.
    float y = (box.y - layout.height) * ShareY(alignment_);
    for (const Line& line : layout.lines) {
        const float x = std::round((box.x - line.width) * ShareX(alignment_));
        for (const Piece& p : line.pieces) {
            if (p.sprite >= 0) {
                // The index fits the current list because LayoutAt matched the sprite generation
                // just above.
                const Sprite& sprite = Sprites()[static_cast<size_t>(p.sprite)];
                const float h = static_cast<float>(fontSize_);
                const Rect src = sprite.rect.w > 0 ? sprite.rect : Rect{0, 0, sprite.NativeSize().x, sprite.NativeSize().y};
                // The sprite is centred in the line's height and keeps its own colours; only the
                // text's alpha applies to it.
                if (sprite.texture)
                    quad.DrawTexture(*sprite.texture, src, {x + p.x, y + (layout.lineHeight - h) / 2, p.width, h},
                                     Color::White().WithAlpha(color.a));
                continue;
            }
            auto texture = engine.Texts().Get(engine.GetRenderer(), engine.Fonts(), fontSize_, Color::White(), p.text);
            if (!texture) continue;
            // A span's colour replaces the text's colour, but the alphas multiply: 0.5 in the
            // markup on a text at 0.5 draws at 0.25.
            const Color tint = p.color ? p.color->WithAlpha(p.color->a * color.a) : color;
            quad.DrawTexture(*texture, {}, {x + p.x, y, float(texture->Width()), float(texture->Height())}, tint);
        }
        y += layout.lineAdvance;
    }
}

}  // namespace eng
