#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

// UTF-8 text in the widget's rectangle: font size, colour, alignment, wrapping at the
// rectangle's width, line breaks, and rich text (see RichText) whose <sprite=N> tags draw
// from the one inline sprite set the game installs. Lines are laid out once per text, size
// and width; each run is rasterised once in white and tinted when drawn.
class Text : public Graphic {
    ENG_COMPONENT(Text)
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    eng::Alignment Alignment() const { return alignment_; }
    void SetAlignment(eng::Alignment alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool enabled);

    // The width of the longest line unbroken, and the height of the text as it wraps at the
    // rectangle's current width (whole units).
    Vec2 PreferredSize() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The lines as laid out at the rectangle's width, without markup (for tests and tools).
    std::vector<std::string> Lines() const;

    // The sprites <sprite=N> draws, shared by every text.
    static void SetInlineSprites(std::vector<Sprite> sprites);
    static const std::vector<Sprite>& InlineSprites();

protected:
    void DrawGraphic(const GraphicQuad& quad, Color color) override;

private:
    struct Piece {
        std::string text;
        std::optional<Color> color;
        int sprite = -1;
        float x = 0, width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    struct Layout {
        std::string text;
        int size = 0;
        float width = 0, lineSpacing = 0;
        bool rich = true;
        uint64_t spriteGeneration = 0;
        std::vector<Line> lines;
        float height = 0, lineAdvance = 0, lineHeight = 0;
    };

    const Layout& LayoutAt(float width) const;
    Layout Build(float width) const;
    float LayoutWidth() const;

    std::string text_;
    int fontSize_ = 32;
    eng::Alignment alignment_ = eng::Alignment::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1;
    mutable std::vector<Layout> layouts_;  // the latest few widths
};

}  // namespace eng
