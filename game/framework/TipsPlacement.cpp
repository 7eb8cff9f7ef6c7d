/*
 * Works out tooltip positions from the world corners of the target or the box. Anchor and PivotOf
 * are two halves of one table: the point picked on the target and the pivot given to the box must
 * stay in step for each PivotPos, or the box could land over its target. CameraView supplies the
 * borders that KeepInside tests the box against.
 */
#include "game/framework/TipsPlacement.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace {
enum Corner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
}

// The top-right corner from the viewport; the left and bottom edges mirror it about the eye.
TipsPlacement::ViewBorders TipsPlacement::CameraView() {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    const eng::Vec3 eye = camera->Transform().Position();
    // The depth is the eye's distance to the plane z = 0, so with the eye at z = -10 the corner is
    // taken 10 units ahead.
    const eng::Vec3 corner = camera->ViewportToWorldPoint({1, 1, std::abs(eye.z)});
    return {eye.x - (corner.x - eye.x), corner.x, corner.y, eye.y - (corner.y - eye.y)};
}

eng::Vec3 TipsPlacement::Anchor(PivotPos pivot, const std::array<eng::Vec3, 4>& c, eng::Vec3 position) {
    const float height = c[TopLeft].y - c[BottomLeft].y;
    switch (pivot) {
        case PivotPos::None: return position;
        case PivotPos::UpperLeft: return c[BottomRight];
        // `position` is taken as the target's centre: at y = 3 with a height of 2, the box's top
        // edge sits at y = 2.
        case PivotPos::UpperCenter: return {position.x, position.y - height / 2, 0};
        case PivotPos::UpperRight: return c[BottomLeft];
        case PivotPos::LowerLeft: return c[TopRight];
        case PivotPos::LowerCenter: return {position.x, position.y + height / 2, 0};
        case PivotPos::LowerRight: return c[TopLeft];
    }
    return {};
}

std::optional<eng::Vec2> TipsPlacement::PivotOf(PivotPos pivot) {
    switch (pivot) {
        case PivotPos::None: return eng::Vec2{0.5f, 0.5f};
        case PivotPos::UpperLeft: return eng::Vec2{0, 1};
        case PivotPos::UpperCenter: return eng::Vec2{0.5f, 1};
        case PivotPos::UpperRight: return eng::Vec2{1, 1};
        case PivotPos::LowerLeft: return eng::Vec2{0, 0};
        case PivotPos::LowerCenter: return eng::Vec2{0.5f, 0};
        case PivotPos::LowerRight: return eng::Vec2{1, 0};
    }
    return std::nullopt;
}

eng::Vec3 TipsPlacement::KeepInside(eng::Vec3 position, const std::array<eng::Vec3, 4>& c, const ViewBorders& view) {
    const float left = c[BottomLeft].x, bottom = c[BottomLeft].y, top = c[TopRight].y, right = c[TopRight].x;
    eng::Vec3 placed = position;
    // Shifting by the overshoot puts the crossing edge on the border whatever the pivot.
    if (top >= view.top) {
        eng::Log::Info("到达上边界{}", view.top);
        placed = {placed.x, position.y + (view.top - top), 0};
    }
    if (bottom <= view.down) {
        eng::Log::Info("到达下边界");
        placed = {placed.x, position.y + (view.down - bottom), 0};
    }
    if (left <= view.left) {
        eng::Log::Info("到达左边界");
        placed = {position.x + (view.left - left), placed.y, 0};
    }
    // Each shift starts from `position`, so a box wider than the view meets both side tests and
    // this later one wins: its right edge ends on the border.
    if (right >= view.right) {
        eng::Log::Info("到达右边界{}", view.right);
        placed = {position.x + (view.right - right), placed.y, 0};
    }
    return placed;
}
