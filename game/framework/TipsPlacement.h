#pragma once
#include <array>
#include <optional>

#include "engine/core/Vec3.h"
#include "game/framework/PivotPos.h"

// Where a tooltip goes: the point beside its target that the tooltip's named corner or edge
// sits on, the pivot that names that corner, and the shift that keeps the box inside the view.
// Corners are world corners in the order bottom-left, top-left, top-right, bottom-right.
class TipsPlacement {
public:
    TipsPlacement() = delete;

    // The world edges of the camera's view.
    struct ViewBorders {
        float left = 0, right = 0, top = 0, down = 0;
    };

    // The main camera's view; all zero without a camera.
    static ViewBorders CameraView();

    // The point the tooltip is anchored at for a target at `position` with these corners:
    // the tooltip's corner or edge meets the opposite corner or edge of the target. A pivot
    // outside the table gives the origin.
    static eng::Vec3 Anchor(PivotPos pivot, const std::array<eng::Vec3, 4>& targetCorners, eng::Vec3 position);

    // The box pivot of each pivot value; none for a value outside the table.
    static std::optional<eng::Vec2> PivotOf(PivotPos pivot);

    // The box's position moved so that an edge that reaches past a border lies on it (top
    // before bottom, left before right, each from the corners as they were); z becomes 0
    // when a border is met. Each border that is met is logged.
    static eng::Vec3 KeepInside(eng::Vec3 position, const std::array<eng::Vec3, 4>& boxCorners, const ViewBorders& view);
};
