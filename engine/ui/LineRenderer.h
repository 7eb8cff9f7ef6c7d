#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

// A polyline through points in its object's own space (canvas units for a widget on a
// canvas), drawn in its colour and width. It catches no pointer unless asked to.
class LineRenderer : public Graphic {
    ENG_COMPONENT(LineRenderer)
public:
    LineRenderer() { raycastTarget = false; }

    float Width() const { return width_; }
    void SetWidth(float width);
    int PositionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int count);
    Vec2 GetPosition(int index) const;
    void SetPosition(int index, Vec2 point);
    const std::vector<Vec2>& Positions() const { return points_; }
    void SetPositions(std::vector<Vec2> points);

protected:
    void DrawGraphic(const GraphicQuad& quad, Color color) override;

private:
    std::vector<Vec2> points_;
    float width_ = 4;
};

}  // namespace eng
