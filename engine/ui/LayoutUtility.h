#pragma once
#include <vector>

#include "engine/render/Geometry.h"

namespace eng {

class Node;

// What layout groups and fitters share: which children take part and how big they want to be.
class LayoutUtility {
public:
    // The active children, in sibling order.
    static std::vector<Node*> LayoutChildren(const Node& parent);
    // What the object asks for: an enabled layout group's content, else a text's preferred
    // size, else its current size.
    static Vec2 PreferredSize(const Node& node);
    // Puts a child's rectangle at a slot given from the parent's top-left corner (x right,
    // y down); sets its width and height only when asked. Unchanged values are not touched.
    static void Place(Node& child, Rect slot, bool setWidth, bool setHeight);
};

}  // namespace eng
