/*
 * Combines the canvas groups from a node up to its root through one shared walk, AllGroups.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {
namespace {

// Stops at the first enabled group for which the callback returns false; a node with no groups
// gives true.
template <typename F>
bool AllGroups(const Node* node, F&& allows) {
    for (const Node* n = node; n; n = n->Parent())
        for (const auto& c : n->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !allows(*g)) return false;
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
    if (GetNode()) GetNode()->MarkChanged();
}

float CanvasGroup::AlphaAt(const Node* node) {
    float alpha = 1;
    AllGroups(node, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha_;
        // Returning true keeps the walk going to the root, so alphas of 0.5 and 0.5 give 0.25.
        return true;
    });
    return alpha;
}

bool CanvasGroup::RaycastsAllowedAt(const Node* node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::InteractionAllowedAt(const Node* node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.interactable; });
}

}  // namespace eng
