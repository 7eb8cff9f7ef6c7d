/*
 * Draws a sprite in one of three ways, or a plain coloured rectangle when there is no texture. The
 * setters store state and report a change through Changed(); DrawGraphic reads that state and
 * hands the sliced and filled cases to their own methods. All three ways take their texels from
 * SourceRect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

void Image::SetSprite(const Sprite& sprite) {
    sprite_ = sprite;
    Changed();
}

void Image::SetType(Type type) {
    type_ = type;
    Changed();
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so NaN becomes 0 first; 1.5 becomes 1.
    const float clamped = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    Changed();
}

void Image::SetNativeSize() {
    if (HasSprite()) Transform().SetSize(sprite_.NativeSize());
}

Rect Image::SourceRect() const {
    const Vec2 size = sprite_.NativeSize();
    // A sprite rectangle without a width selects the whole native size.
    return sprite_.rect.w > 0 ? sprite_.rect : Rect{0, 0, size.x, size.y};
}

void Image::DrawGraphic(const GraphicQuad& quad, Color color) {
    const Vec2 size = Transform().Size();
    // The calls below dereference the texture, so this test has to come first.
    if (!HasSprite()) {
        quad.Fill({0, 0, size.x, size.y}, color);
        return;
    }
    switch (type_) {
        case Type::Simple: quad.DrawTexture(*sprite_.texture, SourceRect(), {0, 0, size.x, size.y}, color); break;
        case Type::Sliced: DrawSliced(quad, color, size); break;
        case Type::Filled: DrawFilled(quad, color, size); break;
    }
}

void Image::DrawSliced(const GraphicQuad& quad, Color color, Vec2 size) const {
    const Rect src = SourceRect();
    const SpriteBorder& b = sprite_.border;
    // Borders keep their size unless the rectangle is too small for both; then they shrink.
    const float fitX = std::min(1.f, b.left + b.right > 0 ? size.x / (b.left + b.right) : 1.f);
    const float fitY = std::min(1.f, b.top + b.bottom > 0 ? size.y / (b.top + b.bottom) : 1.f);
    const std::array<float, 4> srcX{src.x, src.x + b.left, src.x + src.w - b.right, src.x + src.w};
    const std::array<float, 4> srcY{src.y, src.y + b.top, src.y + src.h - b.bottom, src.y + src.h};
    // With borders of 10 and 10 and a width of 12, fitX is 0.6 and the columns fall at 0, 6, 6 and
    // 12: the corners meet and the middle vanishes.
    const std::array<float, 4> dstX{0, b.left * fitX, size.x - b.right * fitX, size.x};
    const std::array<float, 4> dstY{0, b.top * fitY, size.y - b.bottom * fitY, size.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const Rect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A border of 0 gives an empty source strip, which is skipped.
            if (s.w > 0 && s.h > 0) quad.DrawTexture(*sprite_.texture, s, d, color, true);
        }
    }
}

void Image::DrawFilled(const GraphicQuad& quad, Color color, Vec2 size) const {
    if (fillAmount_ <= 0) return;
    Rect src = SourceRect();
    Rect dst{0, 0, size.x * fillAmount_, size.y};
    if (fillOrigin == FillOrigin::Right) {
        // src.w must still be the full width here. At 0.25 from the right, a source 64 wide starts
        // 48 in and keeps 16, and a widget 200 wide is drawn from 150 to 200.
        src.x += src.w * (1 - fillAmount_);
        dst.x = size.x - dst.w;
    }
    src.w *= fillAmount_;
    quad.DrawTexture(*sprite_.texture, src, dst, color);
}

}  // namespace eng
