/*
 * Lays children out in a line along x or y, chosen by vertical_; Along and Across let both
 * directions use the same code. PreferredSize reports what the children need, and ApplyLayout
 * shares out the room there is. Both take child sizes from ChildSize, so request and placement
 * start from the same numbers.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {
namespace {

// Picks the component along (main) or across the row.
float& Along(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
// Both helpers return references so that callers can assign through them, which is why they need a
// non-const Vec2 even for reading.
float& Across(Vec2& v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const Node& child) const {
    const Vec2 preferred = LayoutUtility::PreferredSize(child);
    const Vec2 current = child.Transform().Size();
    return {childControlWidth ? preferred.x : current.x, childControlHeight ? preferred.y : current.y};
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    Vec2 content;
    const auto children = LayoutUtility::LayoutChildren(*GetNode());
    for (const Node* child : children) {
        Vec2 size = ChildSize(*child);
        Along(content, vertical_) += Along(size, vertical_);
        Across(content, vertical_) = std::max(Across(content, vertical_), Across(size, vertical_));
    }
    // For an empty list size() - 1 would wrap round, hence the guard; only the padding remains
    // then.
    if (!children.empty()) Along(content, vertical_) += spacing * float(children.size() - 1);
    return {content.x + padding.left + padding.right, content.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const auto children = LayoutUtility::LayoutChildren(*GetNode());
    if (children.empty()) return;
    Vec2 inner = InnerSize();
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float shareAlong = vertical_ ? ShareY(childAlignment) : ShareX(childAlignment);
    const float shareAcross = vertical_ ? ShareX(childAlignment) : ShareY(childAlignment);

    std::vector<Vec2> sizes;
    float total = spacing * float(children.size() - 1);
    for (const Node* child : children) {
        sizes.push_back(ChildSize(*child));
        total += Along(sizes.back(), vertical_);
    }
    const float freeAlong = Along(inner, vertical_) - total;
    // An inner width of 300 with children of 50 and 70 and spacing 10 leaves 170 free: expanding
    // adds 85 to each, giving slots of 135 and 155.
    const float extra = expandAlong && freeAlong > 0 ? freeAlong / float(children.size()) : 0;
    // Without expansion the children move as one group, starting at 85 in that example when
    // centred. If they overflow, the clamp pins them to the start and the excess runs off the end.
    float at = expandAlong ? 0 : std::max(0.f, freeAlong) * shareAlong;
    const Vec2 origin{padding.left, padding.top};
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        float slot = Along(size, vertical_) + extra;
        // A controlled child fills its slot; any other keeps its size and is aligned inside the
        // slot below.
        if (controlAlong) Along(size, vertical_) = slot;
        if (controlAcross && expandAcross) Across(size, vertical_) = Across(inner, vertical_);
        Vec2 offset;
        Along(offset, vertical_) = at + (slot - Along(size, vertical_)) * shareAlong;
        Across(offset, vertical_) = (Across(inner, vertical_) - Across(size, vertical_)) * shareAcross;
        LayoutUtility::Place(*children[i], {origin.x + offset.x, origin.y + offset.y, size.x, size.y},
                             childControlWidth, childControlHeight);
        at += slot + spacing;
    }
}

}  // namespace eng
