/*
 * Works out the space left inside the padding, held at 0 when the padding is larger.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 size = Transform().Size();
    return {std::max(0.f, size.x - padding.left - padding.right), std::max(0.f, size.y - padding.top - padding.bottom)};
}

}  // namespace eng
