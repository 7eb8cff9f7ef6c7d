#pragma once
#include "engine/render/Color.h"

namespace eng {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a block of text is set in its rectangle.
struct TextStyle {
    int size = 32;  // pixels
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // break lines at the rectangle's width
    float lineSpacing = 1.0f;  // a factor on the font's line height
};

}  // namespace eng
