#pragma once
#include "engine/core/Component.h"

namespace eng {

// Lets the pointer reach the widgets of the canvas on the same node. Widgets under a canvas
// without one (and not under any canvas that has one nearer) catch no pointer; widgets
// outside every canvas always can.
class GraphicRaycaster : public Component {
    ENG_COMPONENT(GraphicRaycaster)
};

}  // namespace eng
