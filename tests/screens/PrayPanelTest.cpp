// The prayer screen from its shipped template: each choice raises its item type once and closes
// the screen, which drops every listener of the answer.
#include <vector>

#include "framework/ScreenFixture.h"
#include "game/framework/EventCenter.h"
#include "game/story/PrayPanel.h"
#include "tests/screens/ShippedRunFixture.h"

namespace {

// Opens the prayer screen afresh for each of its four choices, listens for the answer event,
// clicks the choice's button and checks what was heard. The listener has to be added anew in each
// round, because closing the screen removes it.
class PrayPanelTest : public ShippedRunFixture {
protected:
    PrayPanel* Open() {
        auto* pray = manager.OpenPanel<PrayPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, {});
        // Half a second of frames, 30 at 1/60, before the texts are measured and a button is
        // clicked.
        engine.Step(30, 1.f / 60);
        return pray;
    }
};

}  // namespace

TEST_F(PrayPanelTest, EachChoiceAnswersWithItsItemTypeOnceAndCloses) {
    struct Case {
        eng::Button* PrayPanel::*button;
        ItemType answer;
    };
    const Case cases[] = {{&PrayPanel::btn_food, ItemType::Food},
                          {&PrayPanel::btn_water, ItemType::Water},
                          {&PrayPanel::btn_san, ItemType::San},
                          {&PrayPanel::btn_ssr, ItemType::SSR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        PrayPanel* pray = Open();
        ASSERT_NE(pray, nullptr);
        screentest::ExpectTextsFit(pray->GetNode());
        std::vector<ItemType> heard;
        // The lambda holds a reference to a vector that lives for one round, so the listener must
        // be gone before the round ends; the count of 0 below confirms it.
        EventCenter::AddListener(EventDef::PrayPanelCallBack,
                                 [&heard](const eng::Args& args) { heard.push_back(eng::Arg<ItemType>(args, 0, "test")); });
        (pray->*c.button)->Click();
        engine.Step(30, 1.f / 60);
        EXPECT_EQ(heard, std::vector<ItemType>{c.answer});
        EXPECT_FALSE(pray->IsOpen());
        EXPECT_EQ(EventCenter::ListenerCount(EventDef::PrayPanelCallBack), 0u);
    }
}
