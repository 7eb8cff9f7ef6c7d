#pragma once

namespace eng {

// A point or a size in canvas pixels (origin top-left, y down).
struct Vec2 {
    float x = 0, y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Component-wise product (a size times a fraction such as a pivot).
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    bool operator==(const Vec2&) const = default;
};

inline Vec2 operator*(float s, Vec2 v) { return v * s; }

// An axis-aligned rectangle: top-left corner and size, in canvas pixels.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    // Half-open: the left and top edges are inside, the right and bottom ones are not.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 Position() const { return {x, y}; }
    Vec2 Size() const { return {w, h}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
