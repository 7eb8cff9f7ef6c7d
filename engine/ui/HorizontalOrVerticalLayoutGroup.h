#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row or a column with spacing between them. A group that controls a child's
// size on an axis sets it to the child's preferred size (or to the whole space across the
// row when it also expands); forced expansion along the row shares the free space out
// between the children's slots.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    Vec2 PreferredSize() const override;
    void ApplyLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    Vec2 ChildSize(const Node& child) const;
    bool vertical_;
};

}  // namespace eng
