#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

// A drawing surface for widgets. A root canvas (no canvas above it) or one that overrides the
// sorting decides where its widgets are drawn among the others: by sorting layer, then by
// order, then in tree order. A nested canvas that does not override sorting draws with its
// parent. Widgets outside any canvas draw with the default layer, order 0.
class Canvas : public Component {
    ENG_COMPONENT(Canvas)
public:
    bool OverrideSorting() const { return overrideSorting_; }
    int SortingOrder() const { return sortingOrder_; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    // An unknown layer name is logged once and sorts as "Default".
    void SetSortingLayerName(std::string name);
    void SetOverrideSorting(bool value);
    void SetSortingOrder(int order);

    // The sorting layers from back to front ("Default", "Front" unless set otherwise).
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerIndex(const std::string& name);

    // The canvas that decides how `node` sorts (nullptr: none above it).
    static const Canvas* SortingCanvas(const Node* node);
    // The key the widgets of `node` draw with: back to front.
    static int64_t SortingKey(const Node* node);
    // The nearest active, enabled canvas on `node` or above it.
    static const Canvas* Nearest(const Node* node);

private:
    void Changed() const;

    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

// The first enabled component of type T on the node (a disabled canvas or raycaster counts
// as removed, and one may be added again beside it).
template <typename T>
const T* EnabledOn(const Node& node) {
    for (const auto& c : node.Components())
        if (const auto* t = dynamic_cast<const T*>(c.get()); t && t->Enabled()) return t;
    return nullptr;
}

}  // namespace eng
