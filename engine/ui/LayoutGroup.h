#pragma once
#include "engine/render/Geometry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutController.h"

namespace eng {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object inside the rectangle less the padding, aligned
// by childAlignment. Children are anchored at the top left and keep their pivot.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    Pass GetPass() const override { return Pass::Children; }
    // The size the content needs, padding included.
    virtual Vec2 PreferredSize() const = 0;

protected:
    // The rectangle's size less the padding.
    Vec2 InnerSize() const;
};

}  // namespace eng
