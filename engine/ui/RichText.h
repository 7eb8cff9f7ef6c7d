#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace eng {

// A stretch of rich text: plain text in one colour (none: the widget's own), or one inline
// sprite by its index in the inline sprite set.
struct RichSpan {
    std::string text;
    std::optional<Color> color;
    int sprite = -1;
    bool operator==(const RichSpan&) const = default;
};

// Reads the markup of text widgets: <color=red>, <color=#RRGGBB>, <color="#RRGGBB"> up to a
// matching </color> (nesting allowed), and <sprite=N> for N below spriteCount. Anything else
// in angle brackets, an opening tag never closed, a closing tag never opened and a sprite
// index out of range stay in the text as written; each such tag is logged once.
class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view markup, size_t spriteCount);
};

}  // namespace eng
