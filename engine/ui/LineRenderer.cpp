/*
 * Keeps a list of points and a width, and draws one turned rectangle for each pair of neighbouring
 * points. Changes go through setters that call Changed(), and DrawGraphic converts the points to
 * pixels. An index outside the list reads as a default point and is refused on writing.
 */
#include "engine/ui/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

void LineRenderer::SetWidth(float width) {
    // A negative or NaN width becomes 0, which draws nothing.
    width_ = std::max(0.f, width);
    Changed();
}

void LineRenderer::SetPositionCount(int count) {
    // Shrinking drops points from the end; growing adds default ones.
    points_.resize(static_cast<size_t>(std::max(0, count)));
    Changed();
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[static_cast<size_t>(index)] : Vec2{};
}

void LineRenderer::SetPosition(int index, Vec2 point) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warn("line position {} is outside the {} points", index, PositionCount());
        return;
    }
    points_[static_cast<size_t>(index)] = point;
    Changed();
}

void LineRenderer::SetPositions(std::vector<Vec2> points) {
    points_ = std::move(points);
    Changed();
}

void LineRenderer::DrawGraphic(const GraphicQuad& quad, Color color) {
    if (points_.size() < 2 || width_ <= 0) return;
    // Segments are turned rectangles in canvas pixels, each running half a width past its
    // ends so that the joints close.
    const float thickness = width_ * quad.Scale().y;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = quad.LocalToPixel(points_[i]), b = quad.LocalToPixel(points_[i + 1]);
        // Half the thickness is added at each end. For pixels 0, 0 and 30, 40 with a thickness of
        // 4, the length is 54 and the centre 15, 20; two equal points still give a square.
        const float length = std::hypot(b.x - a.x, b.y - a.y) + thickness;
        const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180.f / std::numbers::pi_v<float>;
        const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        quad.GetRenderer().FillRect({mid.x - length / 2, mid.y - thickness / 2, length, thickness}, color, angle);
    }
}

}  // namespace eng
