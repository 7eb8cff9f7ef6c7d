#pragma once
#include "engine/core/Vec3.h"
#include "engine/render/Geometry.h"

namespace eng {

class Renderer;
class Camera;

// What a component needs to draw itself: the renderer and the mapping from world space
// to the renderer's canvas pixels (origin top left, y down).
struct RenderContext {
    Renderer& renderer;
    Vec3 cameraPosition;
    float pixelsPerUnit;
    float canvasWidth, canvasHeight;

    Vec2 WorldToPixel(Vec3 world) const {
        return {(world.x - cameraPosition.x) * pixelsPerUnit + canvasWidth / 2,
                canvasHeight / 2 - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
};

}  // namespace eng
