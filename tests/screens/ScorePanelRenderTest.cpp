// The home screen mid-run rendered through the headless renderer, alone and under the event
// popup; the pictures stay in the build tree (screenshots/home_day12.png, home_popup.png).
#include "game/home/BagItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/TempStatusSingle.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

class ScorePanelRenderTest : public HomeScreenFixture {
protected:
    // Day 12, a Friday of light snow, four statuses (two good, two bad), one card of every item
    // and five SSR cards, needs on both sides of their lines.
    void MidRun() {
        WorldRecord().set_day(12);
        WorldRecord().set_date(5);
        WorldRecord().set_weather(1);
        for (int32_t status : {10004, 10018, 10026, 10022}) Role().AddTempStatus(status);
        for (int32_t item = 102; item <= 115; ++item) Role().AddItem(item, item % 3 + 1);
        Role().AddItem(101, 5);
        RoleRecord().set_money(1280);
        SetNeeds(82, 46, 18, 63);
    }
};

}  // namespace

TEST_F(ScorePanelRenderTest, TheHomeScreenOnDayTwelveAndThePopupOverIt) {
    MidRun();
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    engine.Step(30, 1.f / 60);
    EXPECT_EQ(home->txt_day->GetText(), "12天");
    EXPECT_EQ(Views<TempStatusSingle>(home->statusContent).size(), 4u);
    EXPECT_EQ(Views<BagItemSingle>(home->cardBagContent).size(), 3u);
    screentest::ExpectTextsFit(home->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "home_day12.png");
    const auto low = screentest::ColourAt(pixels, home->san, 0.05f, 0.5f);
    EXPECT_GT(low[0], low[1] + 60) << "sanity 18 is below its base line: the red bar";

    manager.OpenEventHappenPanel("狱友塞给你一些东西", "getMoney:120|getItem:104&2/103&1", std::nullopt);
    engine.Step(30, 1.f / 60);
    const eng::Renderer::Pixels dimmed = screentest::RenderAndKeep(*engine, "home_popup.png");
    const auto under = screentest::ColourAt(dimmed, home->san, 0.05f, 0.5f);
    EXPECT_LT(under[0], low[0] / 2) << "the home screen is dimmed under the popup";
}
