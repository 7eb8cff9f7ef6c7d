#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace eng {

// An orthographic camera looking down -z at the xy plane; the view is `orthographicSize`
// world units from its centre to its top edge (10 units tall by default). Screen space is the
// reference canvas in pixels, origin bottom left, y up; viewport space is 0..1 both ways.
class Camera : public Component {
    ENG_COMPONENT(Camera)
public:
    // The enabled camera tagged "MainCamera" (else the first enabled one), or nullptr.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
    float Aspect() const;
    float PixelsPerUnit() const;

    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 CanvasSize() const;
    float orthographicSize_ = 5;
};

}  // namespace eng
