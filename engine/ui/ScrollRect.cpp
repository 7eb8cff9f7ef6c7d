/*
 * Scrolls by writing the content's anchored y, which is itself the stored offset. The content is
 * looked up by path on each call, and when it is missing, reads give 0 and writes do nothing. A
 * drag goes through SetVerticalOffset and so obeys the same limits.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Node* ScrollRect::Content() const { return GetNode() ? GetNode()->Find(contentPath) : nullptr; }

float ScrollRect::VerticalOffset() const {
    const Node* content = Content();
    return content ? content->Transform().AnchoredPosition().y : 0.f;
}

float ScrollRect::Overflow() const {
    const Node* content = Content();
    if (!content) return 0.f;
    return std::max(0.f, content->Transform().Size().y - Transform().Size().y);
}

void ScrollRect::SetVerticalOffset(float offset) {
    // With content 500 tall in a view of 300, Overflow is 200, so an offset of 220 is held at 200
    // and one of -5 at 0.
    if (Node* content = Content())
        content->Transform().SetAnchoredPosition({content->Transform().AnchoredPosition().x, std::clamp(offset, 0.f, Overflow())});
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const auto now = RectTransformUtility::ScreenPointToLocalPointInRectangle(Transform(), data.position);
    // Both points are converted before subtracting, so the movement is in the view's own units and
    // not in screen pixels. Without a main camera nothing moves.
    const auto before = RectTransformUtility::ScreenPointToLocalPointInRectangle(Transform(), data.position - data.delta);
    if (now && before) SetVerticalOffset(VerticalOffset() + now->y - before->y);
}

}  // namespace eng
