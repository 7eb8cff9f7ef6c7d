#pragma once
#include "engine/core/Component.h"

namespace eng {

// Fades, locks or lets the pointer through a whole subtree of widgets at once. Groups nest:
// alphas multiply, and any group that blocks nothing or is not interactable decides for all
// below it.
class CanvasGroup : public Component {
    ENG_COMPONENT(CanvasGroup)
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    // The product of the alphas of every enabled group on `node` or above it.
    static float AlphaAt(const Node* node);
    static bool RaycastsAllowedAt(const Node* node);
    static bool InteractionAllowedAt(const Node* node);

private:
    float alpha_ = 1;
};

}  // namespace eng
