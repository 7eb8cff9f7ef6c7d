/*
 * Feeds pointer events to a long-press button in a headless scene and records its callbacks as
 * letters in a trace. Events are only queued by the helpers, so a frame has to run before the
 * button reacts. The tests cover short and long presses, sliding off, the exact frame in which the
 * long press fires, and replacing the handlers.
 */
#include "game/framework/LongPressBtn.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/HeadlessEngine.h"

namespace {

// A 200 x 100 long-press button at the centre of the screen, under "Canvas/MainPanel".
class LongPressBtnTest : public ::testing::Test {
protected:
    LongPressBtnTest() {
        eng::Node::Create("EventSystem")->AddComponent<eng::EventSystem>();
        eng::Node* node = eng::Node::Create("btn_job", eng::Node::FindInScene("Canvas/MainPanel"));
        node->Transform().SetSizeDelta({200, 100});
        node->AddComponent<eng::Image>();
        button = node->AddComponent<LongPressBtn>();
        // L is the long press, E its end, C the button's click callback and c the ordinary
        // onClick. A short press therefore reads "Cc", with the button's own callback first.
        button->longPressCallBack.Add([this] { trace += "L"; });
        button->longPressExistCallBack.Add([this] { trace += "E"; });
        button->clickCallBack.Add([this] { trace += "C"; });
        button->onClick.Add([this] { trace += "c"; });
    }

    void Down() { engine->GetInput().PushDown(kCentre); }
    void Up(eng::Vec2 at = kCentre) { engine->GetInput().PushUp(at); }
    void MoveOff() { engine->GetInput().PushMove(kOutside); }
    // Frames of 0.05 s.
    void Hold(float seconds) { engine.Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    static constexpr eng::Vec2 kCentre{540, 960};
    // 540 above the centre, while the button reaches only 50 above it.
    static constexpr eng::Vec2 kOutside{540, 1500};
    testsupport::HeadlessEngine engine;
    LongPressBtn* button = nullptr;
    std::string trace;
};

}  // namespace

TEST_F(LongPressBtnTest, Timings) {
    struct Case {
        const char* what;
        float heldBefore;  // seconds held before the pointer goes up or leaves
        bool slideOff;
        const char* whileHeld;
        const char* afterwards;
    };
    // Sliding off ends the press without a click. It reports E even when the press was too short
    // for an L.
    const Case cases[] = {
        {"short press", 0.2f, false, "", "Cc"},
        {"long press", 0.5f, false, "L", "LE"},
        {"long press held on", 2.0f, false, "L", "LE"},
        {"short press slid off", 0.1f, true, "", "E"},
        {"long press slid off", 0.5f, true, "L", "LE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        Down();
        Hold(c.heldBefore);
        EXPECT_EQ(trace, c.whileHeld);
        if (c.slideOff) {
            MoveOff();
            // Gives the move a frame of its own, so the button sees the pointer leave before the
            // release arrives.
            engine.Step();
            Up(kOutside);
        } else {
            Up();
        }
        // Waits long enough for a long press, so a timer that survived the release would add an L
        // here.
        Hold(0.5f);
        EXPECT_EQ(trace, c.afterwards);
        EXPECT_FALSE(button->pressed);
        EXPECT_FALSE(button->longPress);
    }
}

TEST_F(LongPressBtnTest, FiresInTheFirstFrameThatFindsTheTimeUp) {
    Down();
    engine.Step(1, 0.1f);  // the press arrives; the timer starts in this frame
    // Three frames of 0.1 s are still silent and the fourth fires. Holding on for five more adds
    // nothing, so it fires once per press.
    engine.Step(2, 0.1f);
    EXPECT_EQ(trace, "");
    engine.Step(1, 0.1f);
    EXPECT_EQ(trace, "L");
    engine.Step(5, 0.1f);
    EXPECT_EQ(trace, "L");
}

TEST_F(LongPressBtnTest, HoverWithoutAPressReportsNothing) {
    engine->GetInput().PushMove(kCentre);
    engine.Step();
    MoveOff();
    engine.Step();
    EXPECT_EQ(trace, "");
}

TEST_F(LongPressBtnTest, InitReplacesTheHandlers) {
    int longs = 0;
    // Passes empty handlers for the other two, which must be harmless when the press ends.
    button->Init([&] { ++longs; }, {}, {});
    Down();
    Hold(0.5f);
    Up();
    engine.Step();
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(trace, "");
}
