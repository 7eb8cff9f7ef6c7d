/*
 * Checks where layout groups and size fitters put and size their children. Container or Widget
 * builds a small tree, a layout component is configured, and a rebuild runs either at once through
 * LayoutRebuilder or as part of an engine step. Placed then turns each child's transform into a
 * top-left rectangle that can be compared with numbers worked out by hand. Nothing may be read
 * before the rebuild, because until then the children hold their starting positions.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using eng::Alignment;
using eng::Node;
using eng::Rect;

// A child's rectangle in its parent's space measured from the parent's top-left corner, y down.
Rect Placed(const Node* child) {
    // Local space has y up, so the vertical distance is the parent's top edge minus the child's.
    // With a parent rectangle of {-250, -150, 500, 300} and a child corner at (-240, 145), the
    // result starts at x = 10 and y = 150 - 145 = 5.
    const Rect parent = child->Parent()->Transform().LocalRect();
    const Rect own = child->Transform().LocalRect();
    const eng::Vec3 topLeft = child->Transform().LocalToParent().Apply({own.x, own.y + own.h, 0});
    return {topLeft.x - parent.x, parent.y + parent.h - topLeft.y, own.w, own.h};
}

}  // namespace

namespace eng {
// GoogleTest finds these by argument-dependent lookup, so they must stand in the namespace of Rect
// and Vec2. They make a failed comparison print its numbers.
void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}"; }
void PrintTo(const Vec2& v, std::ostream* os) { *os << "{" << v.x << ", " << v.y << "}"; }
}  // namespace eng

namespace {

class UiLayout : public uitest::UiTest {
protected:
    Node* Container(float w, float h, int children, float childW = 50, float childH = 40) {
        Node* box = Widget("box", 0, 0, w, h);
        for (int i = 0; i < children; ++i) {
            // The starting position (123, 45) is arbitrary: a child that the layout fails to move
            // shows up as a wrong rectangle.
            Node* c = Widget("c" + std::to_string(i), 123, 45, childW, childH, box);
            c->Transform().SetPivot({0.3f, 0.8f});  // the layout must respect any pivot
        }
        return box;
    }
};

TEST_F(UiLayout, GridCases) {
    struct Case {
        const char* name;
        eng::GridLayoutGroup::Constraint constraint;
        int count;
        Alignment alignment;
        int children;
        std::vector<Rect> expected;  // of the first, second and last child
    };
    using C = eng::GridLayoutGroup::Constraint;
    // Columns and rows step by 110, a cell plus its spacing. In the first case a fifth column
    // would need 540 units of the 480 available, so child 5 lands in column 1 of row 1: x = 10 +
    // 110, y = 5 + 110. Two fixed rows for five children make three columns, still filled row by
    // row. In the last case the single child reaches the right edge at 10 + 480 - 100 = 390, so
    // alignment counts the columns in use, not the three allowed.
    const Case cases[] = {
        // 500 wide less 10 + 10 padding: four 100-unit cells with 10 between fit in a row.
        {"flexible wraps at the width", C::Flexible, 0, Alignment::UpperLeft, 6,
         {{10, 5, 100, 100}, {120, 5, 100, 100}, {120, 115, 100, 100}}},
        {"fixed columns", C::FixedColumnCount, 2, Alignment::UpperLeft, 5,
         {{10, 5, 100, 100}, {120, 5, 100, 100}, {10, 225, 100, 100}}},
        {"fixed rows make columns", C::FixedRowCount, 2, Alignment::UpperLeft, 5,
         {{10, 5, 100, 100}, {120, 5, 100, 100}, {120, 115, 100, 100}}},
        // Centred: the block of 2 x 1 cells (210 x 100) sits in the middle of 480 x 290.
        {"centred block", C::Flexible, 0, Alignment::MiddleCenter, 2,
         {{145, 100, 100, 100}, {255, 100, 100, 100}, {255, 100, 100, 100}}},
        {"lower right", C::FixedColumnCount, 3, Alignment::LowerRight, 1,
         {{390, 195, 100, 100}, {390, 195, 100, 100}, {390, 195, 100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* box = Container(500, 300, c.children);
        auto* grid = box->AddComponent<eng::GridLayoutGroup>();
        grid->padding = {10, 10, 5, 5};
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box->Transform());
        EXPECT_EQ(Placed(box->Child(0)), c.expected[0]);
        // With one child, 1 % 1 is 0, so the second expectation falls back to the first child
        // instead of reading past the end.
        EXPECT_EQ(Placed(box->Child(1 % box->ChildCount())), c.expected[1]);
        EXPECT_EQ(Placed(box->Child(box->ChildCount() - 1)), c.expected[2]);
        Node::DestroyImmediate(box);
    }
}

TEST_F(UiLayout, RowAndColumnCases) {
    struct Case {
        const char* name;
        bool vertical;
        Alignment alignment;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        std::vector<Rect> expected;  // the three children (50 x 40 each) in a 310 x 200 box
    };
    // Padding leaves 290 x 160. Centred, the row is 3 * 50 + 2 * 10 = 170 wide and starts at 10 +
    // (290 - 170) / 2 = 70. Expanded slots are (290 - 20) / 3 = 90 wide, so children start 100
    // apart. The lower-right column is 140 high and starts at 20 + (160 - 140) = 40.
    const Case cases[] = {
        {"row, upper left", false, Alignment::UpperLeft, false, false, false, false,
         {{10, 20, 50, 40}, {70, 20, 50, 40}, {130, 20, 50, 40}}},
        {"row, centred", false, Alignment::MiddleCenter, false, false, false, false,
         {{70, 80, 50, 40}, {130, 80, 50, 40}, {190, 80, 50, 40}}},
        {"row, expanded slots keep the children's size", false, Alignment::UpperLeft, false, false, true, false,
         {{10, 20, 50, 40}, {110, 20, 50, 40}, {210, 20, 50, 40}}},
        {"row, controlled and expanded", false, Alignment::UpperLeft, true, true, true, true,
         {{10, 20, 90, 160}, {110, 20, 90, 160}, {210, 20, 90, 160}}},
        {"column, lower right", true, Alignment::LowerRight, false, false, false, false,
         {{250, 40, 50, 40}, {250, 90, 50, 40}, {250, 140, 50, 40}}},
        {"column, controlled width", true, Alignment::UpperLeft, true, false, true, false,
         {{10, 20, 290, 40}, {10, 70, 290, 40}, {10, 120, 290, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* box = Container(310, 200, 3);
        // The two arms of the conditional have unrelated pointer types, so one is cast to the
        // shared base and the other converts to it.
        eng::HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<eng::HorizontalOrVerticalLayoutGroup*>(box->AddComponent<eng::VerticalLayoutGroup>())
                       : box->AddComponent<eng::HorizontalLayoutGroup>();
        // Left, right, top, bottom: the expected rectangles start at x = 10 and y = 20.
        group->padding = {10, 10, 20, 20};
        group->spacing = 10;
        group->childAlignment = c.alignment;
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Placed(box->Child(i)), c.expected[i]) << "child " << i;
        Node::DestroyImmediate(box);
    }
}

TEST_F(UiLayout, InactiveChildrenTakeNoPlaceAndTheFrameKeepsLayingOut) {
    Node* box = Container(300, 200, 3);
    box->AddComponent<eng::HorizontalLayoutGroup>()->spacing = 10;
    // Hidden, the first child gives up both its width and the spacing after it, so the second one
    // starts at 0.
    box->Child(0)->SetActive(false);
    engine.Step();
    EXPECT_EQ(Placed(box->Child(1)), (Rect{0, 0, 50, 40}));
    // A disabled group leaves the children where they are (a dragged card's neighbours).
    box->GetComponent<eng::HorizontalLayoutGroup>()->SetEnabled(false);
    box->Child(0)->SetActive(true);
    engine.Step();
    EXPECT_EQ(Placed(box->Child(1)), (Rect{0, 0, 50, 40}));
    // Enabling the group is enough for the next step to lay out again: the second child moves to
    // 50 + 10 = 60.
    box->GetComponent<eng::HorizontalLayoutGroup>()->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Placed(box->Child(1)), (Rect{60, 0, 50, 40}));
}

TEST_F(UiLayout, AFitterSizesABoxToItsGroupAndAGroupToItsTexts) {
    // A column of two badges; each badge fits its text; the column fits the badges.
    Node* column = Widget("column", 0, 0, 10, 10);
    auto* group = column->AddComponent<eng::VerticalLayoutGroup>();
    group->padding = {5, 5, 5, 5};
    group->spacing = 4;
    auto* fitter = column->AddComponent<eng::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    for (const char* label : {"短", "一行较长的文字"}) {
        Node* badge = Widget(label, 0, 0, 0, 0, column);
        auto* text = badge->AddComponent<eng::Text>();
        text->SetText(label);
        text->SetWrap(false);
        auto* f = badge->AddComponent<eng::ContentSizeFitter>();
        f->horizontalFit = f->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    }
    // One call on the column has to settle both levels. The badges start at zero size, and the
    // column can only add up their sizes once each has been fitted to its text.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    const eng::Vec2 shortSize = column->Child(0)->Transform().Size();
    const eng::Vec2 longSize = column->Child(1)->Transform().Size();
    // The labels have one and seven characters, so a factor of five leaves room for glyph spacing.
    EXPECT_GT(longSize.x, 5 * shortSize.x);
    // The width is the wider badge plus 5 + 5 padding; the height is both badges, the spacing of 4
    // and the padding of 10.
    EXPECT_EQ(column->Transform().Size(), (eng::Vec2{longSize.x + 10, shortSize.y + longSize.y + 4 + 10}));
    EXPECT_EQ(Placed(column->Child(1)).y, 5 + shortSize.y + 4);
}

TEST_F(UiLayout, AGridFitsItsHeightToTheRowsAtItsWidth) {
    Node* box = Container(340, 0, 7);
    auto* grid = box->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    // Only the vertical fit is set, so the width stays 340. Three columns need 320 and four would
    // need 430; seven children therefore fill three rows.
    box->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    engine.Step();
    EXPECT_EQ(box->Transform().Size(), (eng::Vec2{340, 3 * 50 + 2 * 10}));  // 3 columns, 3 rows
}

}  // namespace
