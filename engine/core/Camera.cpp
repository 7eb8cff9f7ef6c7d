/*
 * Converts points between world, viewport and canvas pixels for an orthographic view, and tracks
 * the enabled cameras so that a main one can be picked. Screen conversions go through viewport
 * space, so the view size is worked out in one form only.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    // Cameras stand in the order they were enabled, so the earliest wins among several with the
    // tag.
    auto& cameras = EnabledCameras();
    for (Camera* c : cameras)
        if (c->GetNode()->Tag() == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
// The list holds plain pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Vec2 Camera::CanvasSize() const {
    if (!Engine::Exists()) return {1080, 1920};
    const EngineOptions& o = Engine::Get().Options();
    return {static_cast<float>(o.canvasWidth), static_cast<float>(o.canvasHeight)};
}

float Camera::Aspect() const {
    const Vec2 s = CanvasSize();
    return s.x / s.y;
}

// A canvas 1920 pixels high at orthographic size 5 shows 10 units, which gives 192 pixels per
// unit.
float Camera::PixelsPerUnit() const { return CanvasSize().y / (2 * orthographicSize_); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Vec3 c = Transform().Position();
    const float h = 2 * orthographicSize_, w = h * Aspect();
    // On a 1080 by 1920 canvas at size 5 the view is 5.625 by 10 units, so with the camera at the
    // origin viewport (1, 1) maps to (2.8125, 5).
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
    const Vec3 c = Transform().Position();
    const float h = 2 * orthographicSize_, w = h * Aspect();
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Vec2 size = CanvasSize();
    return ViewportToWorldPoint({s.x / size.x, s.y / size.y, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const Vec2 size = CanvasSize();
    const Vec3 v = WorldToViewportPoint(p);
    return {v.x * size.x, v.y * size.y, v.z};
}

}  // namespace eng
