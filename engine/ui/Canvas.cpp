/*
 * Turns the canvases above a node into one 64-bit draw key. SortingKey asks SortingCanvas for the
 * deciding canvas, which climbs the tree with Nearest, and then combines that canvas's layer index
 * and order. The list of layer names is static, so every canvas shares it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <set>

#include "engine/core/Node.h"

namespace eng {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "Front"};
    return layers;
}

}  // namespace

void Canvas::SetSortingLayers(std::vector<std::string> names) { Layers() = std::move(names); }

int Canvas::SortingLayerIndex(const std::string& name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    // Remembers the names already reported, since every SortingKey call looks its name up again.
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Warn("unknown sorting layer \"{}\", drawn as Default", name);
    return 0;
}

void Canvas::SetSortingLayerName(std::string name) {
    SortingLayerIndex(name);  // reports an unknown name now rather than at draw time
    sortingLayerName_ = std::move(name);
    Changed();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    Changed();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Changed();
}

void Canvas::Changed() const {
    if (GetNode()) GetNode()->MarkChanged();
}

const Canvas* Canvas::Nearest(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        if (const Canvas* c = EnabledOn<Canvas>(*n)) return c;
    return nullptr;
}

const Canvas* Canvas::SortingCanvas(const Node* node) {
    const Canvas* found = nullptr;
    // Without an override the loop runs on to the outermost enabled canvas.
    for (const Canvas* c = Nearest(node); c; c = Nearest(c->GetNode()->Parent())) {
        found = c;
        if (c->overrideSorting_) break;
    }
    return found;
}

int64_t Canvas::SortingKey(const Node* node) {
    const Canvas* canvas = SortingCanvas(node);
    if (!canvas) return 0;
    const int64_t layer = SortingLayerIndex(canvas->sortingLayerName_);
    // The order spans 2^32 values, so steps of 2^33 keep the layers apart: layer 1 with order -5
    // gives 8589934587, still above the highest key of layer 0, 2147483647.
    return layer * (int64_t{1} << 33) + canvas->sortingOrder_;
}

}  // namespace eng
