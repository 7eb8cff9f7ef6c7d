#pragma once
#include <vector>

namespace eng {

class LayoutController;
class Node;
class RectTransform;

// Applies the layout controllers: first every fitter, deepest first (a fitter reads the sizes
// below it), then every group, outermost first (a group may size the children it places).
class LayoutRebuilder {
public:
    // Lays out the rectangle and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(Node* node);

    // Enabled controllers; the layout-phase hook lives while there is one.
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);

private:
    static void Apply(std::vector<LayoutController*> controllers);
    static void RebuildAll();
};

}  // namespace eng
