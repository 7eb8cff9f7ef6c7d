// The bag and the batch choice rendered through the headless renderer: a full food tab with
// two-digit counts, a card being dragged towards the prisoner under its arrow, and the batch
// choice of the longest item name with a two-digit choice. The pictures stay in the build tree
// (screenshots/bag_drag.png, batch_choice.png).
#include "game/home/ArrowSingle.h"
#include "game/home/BagItemSingle.h"
#include "game/home/BatchItemPanel.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

class CardUseRenderTest : public HomeScreenFixture {
protected:
};

}  // namespace

TEST_F(CardUseRenderTest, AFullBagWithACardDraggedTowardsThePrisoner) {
    RoleRecord().clear_bag();
    for (int32_t item = 102; item <= 115; ++item) Role().AddItem(item, 10 + item % 90);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    engine.Step(5);
    const auto cards = Views<BagItemSingle>(home->cardBagContent);
    ASSERT_FALSE(cards.empty());
    for (BagItemSingle* card : cards) screentest::ExpectTextsFit(card->GetNode());

    auto& input = engine->GetInput();
    const eng::Vec2 start = screentest::ScreenPoint(cards.front()->GetNode());
    input.PushDown(start);
    input.PushMove({start.x + 40, start.y + 40});
    engine.Step();
    input.PushMove({start.x + 200, start.y + 700});
    engine.Step(40);
    ASSERT_TRUE(cards.front()->IsDragging());
    screentest::ExpectTextsFit(cards.front()->useContent);
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "bag_drag.png");
    const auto head = screentest::ColourAt(pixels, cards.front()->arrow->arrowHead, 0.5f, 0.5f);
    EXPECT_GT(head[0], head[2] + 60) << "the ember arrow head at the pointer";
    input.PushUp({start.x + 200, start.y + 700});
    engine.Step();
}

TEST_F(CardUseRenderTest, TheBatchChoiceOfTheLongestNameWithATwoDigitChoice) {
    Open();
    auto* batch = manager.OpenPanel<BatchItemPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                    BatchItemPanel::MakeArgs(DataManager::DymanicProxy->Item(102), 99));
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 4; ++i) batch->btn_add5->onClick.Invoke();
    engine.Step(30, 1.f / 60);
    EXPECT_EQ(batch->txt_count->GetText(), "21");
    screentest::ExpectTextsFit(batch->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "batch_choice.png");
    const auto confirm = screentest::ColourAt(pixels, batch->btn_confirm->GetNode(), 0.2f, 0.5f);
    EXPECT_GT(confirm[0], confirm[2] + 60) << "the ember confirm button";
}
