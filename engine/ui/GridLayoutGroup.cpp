/*
 * Divides children into equal cells, filling each row before the next. Columns sets where rows
 * wrap, BlockSize turns a cell count into a size, and ApplyLayout aligns the whole block in the
 * inner area before it places each child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {
namespace {

// Rounds up: 7 children over 3 rows give (7 + 2) / 3 = 3, and 0 children give 0. d must be
// positive.
int CeilDiv(size_t n, int d) { return static_cast<int>((n + static_cast<size_t>(d) - 1) / static_cast<size_t>(d)); }

}  // namespace

int GridLayoutGroup::Columns(size_t childCount) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(childCount, count));
        case Constraint::Flexible: break;
    }
    const float step = cellSize.x + spacing.x;
    // n columns have n - 1 gaps, so one spacing is added before dividing: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3. The 0.001 absorbs float rounding that would lose an exact
    // fit.
    const int fit = step > 0 ? static_cast<int>(std::floor((InnerSize().x + spacing.x + 0.001f) / step)) : 1;
    return std::max(1, fit);
}

Vec2 GridLayoutGroup::BlockSize(int columns, int rows) const {
    // The clamp keeps zero columns or rows from subtracting a spacing.
    return {float(columns) * cellSize.x + float(std::max(0, columns - 1)) * spacing.x,
            float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const size_t n = LayoutUtility::LayoutChildren(*GetNode()).size();
    // A flexible grid would like to be square; its height follows the columns that fit now.
    const int columns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(double(n)))) : Columns(n);
    // With 7 children and only 2 columns fitting now, a flexible grid asks for 3 columns in width
    // but 4 rows in height.
    const int rows = constraint == Constraint::FixedRowCount ? std::max(1, constraintCount) : CeilDiv(n, Columns(n));
    const Vec2 block = BlockSize(columns, rows);
    return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LayoutUtility::LayoutChildren(*GetNode());
    if (children.empty()) return;
    const int columns = Columns(children.size());
    // Two children in a five-column grid form a block two cells wide, so the alignment share
    // applies to the cells in use.
    const int usedColumns = std::min<int>(columns, int(children.size()));
    const Vec2 block = BlockSize(usedColumns, CeilDiv(children.size(), columns));
    const Vec2 inner = InnerSize();
    const float left = padding.left + (inner.x - block.x) * ShareX(childAlignment);
    const float top = padding.top + (inner.y - block.y) * ShareY(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        const float col = float(int(i) % columns), row = float(int(i) / columns);
        LayoutUtility::Place(*children[i],
                             {left + col * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y},
                             true, true);
    }
}

}  // namespace eng
