#pragma once
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace eng {

// Borders of a nine-sliced picture, in texels from each edge.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A picture (or a region of one) ready to draw: its texture, the texel rectangle, the pivot
// as a fraction of the rectangle (0,0 bottom left) and optional nine-slice borders.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // texels; w == 0 means the whole texture
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    Vec2 NativeSize() const {
        if (rect.w > 0) return {rect.w, rect.h};
        return texture ? Vec2{float(texture->Width()), float(texture->Height())} : Vec2{};
    }
};

}  // namespace eng
