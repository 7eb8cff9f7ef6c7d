/*
 * Checks the geometry that places a tip beside a target: the anchor point on the target, the pivot
 * of the tip, and the shift that keeps its box inside the view. The functions are called directly
 * on hand-made boxes, so no engine or scene is needed.
 */
#include "game/framework/TipsPlacement.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using eng::Vec3;

// An axis-aligned box from its left, bottom, right and top edges.
std::array<Vec3, 4> Box(float l, float b, float r, float t) { return {Vec3{l, b, 0}, Vec3{l, t, 0}, Vec3{r, t, 0}, Vec3{r, b, 0}}; }

}  // namespace

TEST(TipsPlacementTest, AnchorTable) {
    // A target 2 wide and 1 high centred on (1, 3).
    const auto target = Box(0, 2.5f, 2, 3.5f);
    const Vec3 at{1, 3, 0.5f};
    struct Case {
        PivotPos pivot;
        Vec3 anchor;
    };
    // Each pivot maps to the opposite side of the target: an upper-left pivot anchors at the lower
    // right corner (2, 2.5), so the tip hangs away from it. None returns the given point with its
    // z, and an unknown value gives the origin.
    const Case cases[] = {
        {PivotPos::None, at},
        {PivotPos::UpperLeft, {2, 2.5f, 0}},
        {PivotPos::UpperCenter, {1, 2.5f, 0}},
        {PivotPos::UpperRight, {0, 2.5f, 0}},
        {PivotPos::LowerLeft, {2, 3.5f, 0}},
        {PivotPos::LowerCenter, {1, 3.5f, 0}},
        {PivotPos::LowerRight, {0, 3.5f, 0}},
        {static_cast<PivotPos>(9), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.pivot));
        EXPECT_EQ(TipsPlacement::Anchor(c.pivot, target, at), c.anchor);
    }
}

TEST(TipsPlacementTest, PivotTable) {
    EXPECT_EQ(TipsPlacement::PivotOf(PivotPos::None), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(TipsPlacement::PivotOf(PivotPos::UpperCenter), (eng::Vec2{0.5f, 1}));
    EXPECT_EQ(TipsPlacement::PivotOf(PivotPos::LowerRight), (eng::Vec2{1, 0}));
    // Unlike the anchor, an unknown value here gives an empty result.
    EXPECT_EQ(TipsPlacement::PivotOf(static_cast<PivotPos>(-1)), std::nullopt);
}

TEST(TipsPlacementTest, EdgeClampsPutTheCrossingEdgeOnTheBorder) {
    const TipsPlacement::ViewBorders view{-3, 3, 5, -5};
    // A box 2 wide and 1 high with its pivot at the top centre, as every caller places it.
    auto boxAt = [](float x, float y) { return Box(x - 1, y - 1, x + 1, y); };
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 placed;
        const char* logged;
    };
    // A box at x 2.6 reaches 3.6, beyond the right border 3, so its centre moves to 2. At y -4.5
    // the bottom is -5.5, so the top moves to -4. The corner row needs both axes corrected in one
    // call.
    const Case cases[] = {
        {"inside", {0, 0, 0.5f}, {0, 0, 0.5f}, nullptr},
        {"above", {0, 5.5f, 0}, {0, 5, 0}, "到达上边界5"},
        {"below", {0, -4.5f, 0}, {0, -4, 0}, "到达下边界"},
        {"left", {-2.5f, 0, 0}, {-2, 0, 0}, "到达左边界"},
        {"right", {2.6f, 0, 0}, {2, 0, 0}, "到达右边界3"},
        {"top left corner", {-2.5f, 5.5f, 0}, {-2, 5, 0}, "到达左边界"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::Capture log;
        const Vec3 placed = TipsPlacement::KeepInside(c.at, boxAt(c.at.x, c.at.y), view);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
        EXPECT_FLOAT_EQ(placed.z, c.placed.z);
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        else EXPECT_FALSE(log.Contains("到达")) << log.Text();
    }
}
