/*
 * Taps a toggle, drags a slider and converts points between screen, world and canvas space.
 * Widgets are placed by centre and size, with (0, 0) in the middle of the panel. Slider input is
 * queued first and takes effect when the engine steps, so the value is read after a step.
 */
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using eng::Node;
using eng::RectTransformUtility;

class UiControls : public uitest::UiTest {};

TEST_F(UiControls, ATogglesClickFlipsItAndShowsItsMark) {
    Node* node = Widget("toggle", 0, 0, 100, 100);
    node->AddComponent<eng::Image>();
    Widget("mark", 0, 0, 50, 50, node)->AddComponent<eng::Image>();
    auto* toggle = node->AddComponent<eng::Toggle>();
    toggle->graphicPath = "mark";
    toggle->onValueChanged.Add(eng::Signal<bool>::Handler([this](bool on) { events.push_back(on ? "on" : "off"); }));
    // The toggle starts on, so this tap turns it off and hides the mark, and the next one turns it
    // on again.
    Tap(0, 0);
    EXPECT_FALSE(node->Find("mark")->GetComponent<eng::Image>()->Enabled());
    Tap(0, 0);
    toggle->SetIsOn(true);  // no change
    // With false as second argument the value changes but no listener runs, so the log keeps two
    // entries.
    toggle->SetIsOn(false, false);
    EXPECT_EQ(events, (std::vector<std::string>{"off", "on"}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiControls, ASliderFollowsThePointerWithinItsRange) {
    Node* node = Widget("slider", 0, 0, 400, 40);
    node->AddComponent<eng::Image>();
    Node* fill = Widget("fill", 0, 0, 0, 0, node);
    // Anchored to the whole slider, the fill has a width that follows the value: 400 at 10, 200 at
    // 5.
    fill->Transform().SetAnchors({0, 0}, {1, 1});
    auto* slider = node->AddComponent<eng::Slider>();
    slider->fillRectPath = "fill";
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    auto& input = engine->GetInput();
    input.PushDown(Screen(-100, 0));  // a quarter of the way
    engine.Step();
    EXPECT_EQ(slider->Value(), 2);  // 2.5 rounds to even
    input.PushMove(Screen(100, 0));
    input.PushMove(Screen(900, 0));  // past the end
    input.PushUp(Screen(900, 0));
    engine.Step();
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(fill->Transform().Size().x, 400);
    slider->SetValue(5);
    EXPECT_EQ(fill->Transform().Size().x, 200);
}

TEST_F(UiControls, ScreenWorldAndCanvasPointsConvertBothWays) {
    // The view is 10 world units tall over 1920 reference pixels, centred on the origin.
    const eng::Vec3 world = *RectTransformUtility::ScreenToWorldPoint({540 + 192, 960 - 384});
    // One world unit is 1920 / 10 = 192 pixels; 384 pixels under the centre is y = -2, as y grows
    // upward here.
    EXPECT_FLOAT_EQ(world.x, 1);
    EXPECT_FLOAT_EQ(world.y, -2);
    const eng::Vec2 screen = *RectTransformUtility::WorldToScreenPoint({1, -2, 0});
    EXPECT_FLOAT_EQ(screen.x, 732);
    EXPECT_FLOAT_EQ(screen.y, 576);
    const eng::RectTransform& panel = Panel()->Transform();
    const eng::Vec2 local = RectTransformUtility::WorldToLocalPoint(panel, {1, -2, 0});
    EXPECT_FLOAT_EQ(local.x, 192);
    EXPECT_FLOAT_EQ(local.y, -384);
    EXPECT_FLOAT_EQ(RectTransformUtility::LocalToWorldPoint(panel, local).y, -2);
    Node* box = Widget("box", 100, 0, 50, 50);
    // The box spans 75 to 125 in x and -25 to 25 in y, so x = 70 falls outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box->Transform(), Screen(120, 20)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box->Transform(), Screen(70, 0)));
    // World corners run bottom-left, top-left, top-right, bottom-right.
    const auto corners = box->Transform().WorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 75.f * 10 / 1920);
    EXPECT_FLOAT_EQ(corners[2].y, 25.f * 10 / 1920);
}

}  // namespace
