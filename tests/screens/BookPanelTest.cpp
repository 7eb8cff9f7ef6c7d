// The card catalogue over the shipped tables: each tab's cards in table order with their shares
// of every card's weight, the sliding tabs, the text fit on every tab, and its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/market/BookCardSingle.h"
#include "game/story/BookPanel.h"
#include "tests/screens/CardViewFixture.h"

namespace {

class BookPanelTest : public CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        Install();
    }
    BookPanel* Open() {
        BookPanel* panel = manager.OpenPanel<BookPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, {});
        engine.Step(30, 1.f / 60);  // past the opening animation
        return panel;
    }
    static std::vector<int32_t> Shown(const BookPanel& panel) {
        std::vector<int32_t> ids;
        for (const BookCardSingle* card : panel.cardContent->GetComponentsInChildren<BookCardSingle>())
            if (card->IsOpen()) ids.push_back(card->item->id);
        return ids;
    }
};

}  // namespace

TEST_F(BookPanelTest, EachTabShowsItsTypesCardsWithTheirShareOfEveryCardsWeight) {
    // The catalogue counts the R cards even while the draws leave them out.
    DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::DisappearR] = 1;
    BookPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->cardTypeButtonList.size(), 6u);
    EXPECT_FLOAT_EQ(panel->totalProba, 1.f) << "the shipped weights add up to 1";
    const std::vector<std::vector<int32_t>> byTab = {{101}, {102, 103, 104}, {105, 106, 107}, {108, 109, 110}, {111, 112, 113}, {114, 115}};
    for (size_t tab = 0; tab < byTab.size(); ++tab) {
        SCOPED_TRACE(tab);
        panel->cardTypeButtonList[tab]->Click();
        engine.Step(12, 1.f / 60);  // the tab slides out
        EXPECT_EQ(Shown(*panel), byTab[tab]);
        for (size_t other = 0; other < byTab.size(); ++other)
            EXPECT_EQ(panel->cardTypeButtonRectList[other]->Transform().AnchoredPosition().x,
                      other == tab ? BookPanel::TabSelectedX : BookPanel::TabRestX);
        screentest::ExpectTextsFit(panel->GetNode());
    }
    panel->cardTypeButtonList[1]->Click();
    const auto cards = panel->cardContent->GetComponentsInChildren<BookCardSingle>();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.front()->txt_proba->GetText(), "11.0%") << "item 102 weighs 0.11 of 1";
}

// The catalogue on its food tab, kept in the build tree (screenshots/catalogue.png).
TEST_F(BookPanelTest, TheCataloguePicture) {
    BookPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->cardTypeButtonList[1]->Click();
    engine.Step(12, 1.f / 60);
    engine->RenderFrame();
    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(engine->GetRenderer().SavePng((shots / "catalogue.png").string()));
    const eng::Renderer::Pixels pixels = engine->GetRenderer().ReadPixels();
    const uint32_t edge = pixels.At(10, 1910);
    EXPECT_LT(((edge >> 24 & 0xff) + (edge >> 16 & 0xff) + (edge >> 8 & 0xff)) / 3, 40u) << "the yard is dimmed";
}
