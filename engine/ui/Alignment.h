#pragma once

namespace eng {

// Where content sits in a rectangle, as text and layout groups place it.
enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The share of the free width that goes before the content (0 left, 0.5 centre, 1 right).
inline float ShareX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The share of the free height that goes above the content (0 top, 0.5 middle, 1 bottom).
inline float ShareY(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng
