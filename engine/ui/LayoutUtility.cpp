/*
 * Gives layout code the children that take part, the size each one asks for and the means to put
 * one in its slot.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace eng {

std::vector<Node*> LayoutUtility::LayoutChildren(const Node& parent) {
    std::vector<Node*> children;
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (Node* child = parent.Child(i); child->ActiveSelf()) children.push_back(child);
    return children;
}

Vec2 LayoutUtility::PreferredSize(const Node& node) {
    if (const auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) return group->PreferredSize();
    if (const auto* text = node.GetComponent<Text>(); text && text->Enabled()) return text->PreferredSize();
    return node.Transform().Size();
}

void LayoutUtility::Place(Node& child, Rect slot, bool setWidth, bool setHeight) {
    RectTransform& t = child.Transform();
    const Vec2 topLeft{0, 1};
    // With both anchors in one point the size delta equals the size. The old size is read before
    // the anchors move and written back, so re-anchoring does not resize the child.
    if (t.AnchorMin() != topLeft || t.AnchorMax() != topLeft) {
        const Vec2 size = t.Size();
        t.SetAnchors(topLeft, topLeft);
        t.SetSizeDelta(size);
    }
    Vec2 size = t.SizeDelta();
    if (setWidth) size.x = slot.w;
    if (setHeight) size.y = slot.h;
    if (size != t.SizeDelta()) t.SetSizeDelta(size);
    const Vec2 pivot = t.Pivot();
    // Slots run down and anchored positions run up, hence the minus. A slot at 10, 20 with a size
    // of 100 by 40 and a centred pivot gives 60, -40.
    const Vec2 position{slot.x + pivot.x * size.x, -(slot.y + (1 - pivot.y) * size.y)};
    if (position != t.AnchoredPosition()) t.SetAnchoredPosition(position);
}

}  // namespace eng
