/*
 * Converts points between screen, world and rectangle space, chaining the screen-to-world and
 * world-to-local steps for the rectangle test.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Camera.h"

namespace eng {

std::optional<Vec3> RectTransformUtility::ScreenToWorldPoint(Vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The result is put on the plane z = 0, whatever depth the camera returned.
    world.z = 0;
    return world;
}

std::optional<Vec2> RectTransformUtility::WorldToScreenPoint(Vec3 world) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world).XY();
}

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen) {
    const auto world = ScreenToWorldPoint(screen);
    if (!world) return std::nullopt;
    return WorldToLocalPoint(rect, *world);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screen);
    const Rect r = rect.LocalRect();
    // Left and bottom edges are inside, right and top edges outside, so a point on a shared edge
    // counts for one of two neighbours: with x = -50 and w = 100, -50 is in and 50 is out. Without
    // a camera the answer is false.
    return local && local->x >= r.x && local->x < r.x + r.w && local->y >= r.y && local->y < r.y + r.h;
}

Vec2 RectTransformUtility::WorldToLocalPoint(const RectTransform& rect, Vec3 world) {
    return rect.InverseTransformPoint(world).XY();
}

Vec3 RectTransformUtility::LocalToWorldPoint(const RectTransform& rect, Vec2 local) {
    return rect.TransformPoint({local.x, local.y, 0});
}

}  // namespace eng
