#include "engine/core/Log.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcPayload.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class WorldOffersTest : public WorldFixture {
protected:
    static NpcProxy& Thief() { return Npc(NPCType::Thief); }
    static ItemProxy& Item(int32_t id) { return *DataManager::DymanicProxy->Item(id); }
};

// The gang boss offers three distinct items, never the SSR card, coal or twigs.
TEST_F(WorldOffersTest, TheGangBossOffersThreeDistinctCards) {
    Install();
    Script({}, {1, 1, 0});  // of 102, 103, 104, 105: 103, then 104 of the rest, then 102
    Model().InitialGangsCard();
    EXPECT_EQ(Npc(NPCType::Gangs).ExtraCount(), "103:10|104:10|102:10");
}

TEST_F(WorldOffersTest, FewerQualifyingItemsMakeASmallerOffer) {
    Install(R"([{"id":"101","classis":"SSR","worth":"300"},{"id":"102","classis":"A","worth":"30"},
                {"id":"114","classis":"B","worth":"1"},{"id":"115","classis":"C","worth":"1"}])");
    Script({}, {0});
    eng::Log::Capture log;
    Model().InitialGangsCard();
    EXPECT_EQ(Npc(NPCType::Gangs).ExtraCount(), "102:10");
    EXPECT_TRUE(log.Contains("彪哥可卖的卡牌只有1种"));
    EXPECT_EQ(NpcPayload::ReadGangsOffer(Npc(NPCType::Gangs).ExtraCount()).size(), 1u);
}

// Budgets are drawn over the rows 500, 5, 20 and 120 with equal weights (r up to 0.25 gives 500,
// up to 0.5 gives 5, up to 0.75 gives 20, beyond that 120).
TEST_F(WorldOffersTest, TheThiefsBoxesFollowTheirBudgets) {
    Install();
    struct Case {
        const char* what;
        std::deque<float> draws;
        std::deque<int32_t> price;
        std::string payload;
    };
    const Case cases[] = {
        {"a box of SSR cards and a box of twigs", {0.1f, 0.4f}, {1},
         "101:0,101:0,101:0,101:0,101:0,115:0,115:0,115:0,115:0,115:0|104:1"},
        // 20: coal or twigs (14 : 10); 120: the fifth of 102, 103, 104, 105, 114, 115 by 12, 8, 4, 12, 14, 10
        // is 104 at 0.35, then 30 left: 102 at 0.1, then at least 2: coal
        {"picks within the budget", {0.6f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.9f, 0.35f, 0.1f, 0.1f, 0.1f, 0.1f}, {0},
         "114:0,115:0,114:0,114:0,114:0,104:0,102:0,114:0,114:0,114:0|101:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.draws, c.price);
        Model().IntialBlindBox();
        EXPECT_EQ(Thief().ExtraCount(), c.payload);
    }
}

// When nothing the budget can pay for may be put in a box, the cheapest card that may fills the
// place, so each box still holds five cards and the second box stays in its place.
TEST_F(WorldOffersTest, APickThatReachesNoCandidateTakesTheCheapestThiefCard) {
    Install();
    Item(114).SetThiefProba(-14.f);
    Item(115).SetThiefProba(-10.f);
    Script({0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f}, {0});  // 20, five empty picks, 500
    eng::Log::Capture log;
    Model().IntialBlindBox();
    const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(Thief().ExtraCount());
    EXPECT_EQ(boxes.box1, std::vector<NpcPayload::BoxCard>(5, {102, false}));
    EXPECT_EQ(boxes.box2, std::vector<NpcPayload::BoxCard>(5, {101, false}));
    EXPECT_EQ(log.Count("放入最便宜的卡牌102"), 5);
}

// The price asks for (int)(100 / worth x 0.7) cards of an SR or SSR item: at least 1, 2 and 3 as
// they are, 10 from 4 on.
TEST_F(WorldOffersTest, ThePriceCountFollowsThePriceItemsWorth) {
    Install();
    struct Case {
        float worth;
        int32_t count;
    };
    const Case cases[] = {{90.f, 1}, {100.f, 1}, {35.f, 2}, {25.f, 2}, {17.948718f, 3}, {17.5f, 10}, {7.f, 10}, {0.f, 1}, {-5.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worth);
        Item(104).influWorth = c.worth - Item(104).RowWorth();
        Script({0.1f, 0.1f}, {1});  // two boxes of SSR cards; the price item is 104
        Model().IntialBlindBox();
        const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(Thief().ExtraCount());
        EXPECT_EQ(boxes.priceId, 104);
        EXPECT_EQ(boxes.priceCount, c.count);
    }
}

// After a video or fate only the dearer budgets are drawn (500 and 120 here), and the draw is logged.
TEST_F(WorldOffersTest, TheBoxesBoughtWithAVideoLogTheirBudgets) {
    Install();
    Script({0.1f, 0.1f}, {0});
    eng::Log::Capture log;
    Model().IntialBlindBoxWithAD();
    const std::string boxes = "101:0,101:0,101:0,101:0,101:0,101:0,101:0,101:0,101:0,101:0";
    EXPECT_EQ(Thief().ExtraCount(), boxes + "|101:1");
    EXPECT_TRUE(log.Contains("小偷卡牌初始化,价值为:100"));
    EXPECT_TRUE(log.Contains("第1套卡牌价值为:500"));
    EXPECT_TRUE(log.Contains("第2套卡牌价值为:500"));
    EXPECT_EQ(log.Count(boxes), 2) << "before and after the price";
}

}  // namespace
