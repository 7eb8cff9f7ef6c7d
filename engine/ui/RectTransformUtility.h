#pragma once
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/core/Vec3.h"

namespace eng {

// Conversions between screen points (reference pixels, origin bottom left, y up), world
// points and points in a rectangle's own space (origin at its pivot), through the main
// camera. Without a camera the screen conversions give nullopt.
class RectTransformUtility {
public:
    static std::optional<Vec3> ScreenToWorldPoint(Vec2 screen);
    static std::optional<Vec2> WorldToScreenPoint(Vec3 world);
    static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);
    // A world point in the rectangle's space and back (a canvas's space: canvas units).
    static Vec2 WorldToLocalPoint(const RectTransform& rect, Vec3 world);
    static Vec3 LocalToWorldPoint(const RectTransform& rect, Vec2 local);
};

}  // namespace eng
