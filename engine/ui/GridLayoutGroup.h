#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in cells of one size, row by row from the top left. The number of columns is
// fixed, follows from a fixed number of rows, or (flexible) is as many as fit the width.
// Every child is sized to the cell.
class GridLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    void ApplyLayout() override;
    // Columns for this many children at the current width (at least one).
    int Columns(size_t childCount) const;

private:
    Vec2 BlockSize(int columns, int rows) const;
};

}  // namespace eng
