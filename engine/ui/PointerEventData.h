#pragma once
#include "engine/core/NodeRef.h"
#include "engine/render/Geometry.h"

namespace eng {

class Node;

// What a pointer handler learns: positions in screen space (reference pixels, origin bottom
// left, y up) and the objects involved.
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event
    bool dragging = false;
    NodeRef pointerCurrentRaycast;  // the topmost widget under the pointer (empty: none)
    NodeRef pointerPress;           // the object that took the press
    NodeRef pointerDrag;            // the object being dragged

    // The topmost widget under the pointer, or nullptr.
    Node* ObjectUnderPointer() const { return pointerCurrentRaycast.Get(); }
};

}  // namespace eng
