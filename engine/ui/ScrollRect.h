#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Node;

// A vertical scroll view: its content (a child found by path, anchored at the view's top) moves
// up and down under a drag that starts anywhere over the view, by the pointer's vertical
// movement. The content stays between its top at the view's top and its bottom at the view's
// bottom; a content no taller than the view does not move. The view draws no clip: what lies
// outside it is covered by the screen around it.
class ScrollRect : public Component, public IDragHandler {
    ENG_COMPONENT(ScrollRect)
public:
    std::string contentPath = "content";

    // How far the content is moved up from the top, 0 to Overflow().
    float VerticalOffset() const;
    // Held within 0 to Overflow().
    void SetVerticalOffset(float offset);
    // How much taller the content is than the view (0 when it is not).
    float Overflow() const;

    void OnDrag(const PointerEventData& data) override;

private:
    Node* Content() const;
};

}  // namespace eng
