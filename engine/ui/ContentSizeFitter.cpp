/*
 * Writes the preferred size into the node's own rectangle, and skips SetSize when the value
 * already matches.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

void ContentSizeFitter::ApplyLayout() {
    RectTransform& t = Transform();
    if (horizontalFit == FitMode::PreferredSize) {
        const float width = LayoutUtility::PreferredSize(*GetNode()).x;
        if (width != t.Size().x) t.SetSize({width, t.Size().y});
    }
    if (verticalFit == FitMode::PreferredSize) {
        // Asked for afresh rather than kept from the width step, because the new width can change
        // it.
        const float height = LayoutUtility::PreferredSize(*GetNode()).y;
        if (height != t.Size().y) t.SetSize({t.Size().x, height});
    }
}

}  // namespace eng
