#pragma once
#include "engine/render/Geometry.h"

namespace eng {

// A point in world space; z only orders and offsets, the world is drawn flat.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec2 XY() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
};

}  // namespace eng
