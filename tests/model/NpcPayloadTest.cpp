#include "game/model/NpcPayload.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Card = NpcPayload::GangsCard;
using Cards = std::vector<Card>;

class NpcPayloadTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
    }
};

// A bare id means 10 cards; an id that names no item (108 here) or no number is left out.
TEST_F(NpcPayloadTest, TheGangBossesOfferReadsBack) {
    struct Case {
        const char* text;
        Cards cards;
    };
    const Case cases[] = {
        {"102:10|105:10|104:10", {{102, 10}, {105, 10}, {104, 10}}},
        {"102:3|104:0", {{102, 3}, {104, 0}}},  // the deal writes what is left, 0 included
        {"105", {{105, 10}}},
        {"102:10|108:10|108", {{102, 10}}},
        {"x:5|103:2", {{103, 2}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NpcPayload::ReadGangsOffer(c.text), c.cards);
    }
    const Cards offer = {{103, 10}, {104, 7}, {102, 0}};
    EXPECT_EQ(NpcPayload::WriteGangsOffer(offer), "103:10|104:7|102:0");
    EXPECT_EQ(NpcPayload::ReadGangsOffer(NpcPayload::WriteGangsOffer(offer)), offer);
}

// The first five entries are the first box, the rest the second; state "1" is a turned card.
TEST_F(NpcPayloadTest, TheThiefsBoxesReadBackByPosition) {
    // The second box drew the budget 500 and one card of the first box has been turned.
    const std::string text = "102:0,114:0,115:1,114:0,114:0,101:0,101:0,101:0,101:0,101:0|104:1";
    const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(text);
    EXPECT_EQ(boxes.box1, (std::vector<NpcPayload::BoxCard>{{102, false}, {114, false}, {115, true}, {114, false}, {114, false}}));
    EXPECT_EQ(boxes.box2, std::vector<NpcPayload::BoxCard>(5, {101, false}));
    EXPECT_EQ(boxes.TurnedCount(), 1);
    EXPECT_TRUE(boxes.hasPrice);
    EXPECT_EQ(boxes.priceId, 104);
    EXPECT_EQ(boxes.priceCount, 1);
    EXPECT_EQ(NpcPayload::WriteThiefBoxes(boxes), text);

    const NpcPayload::ThiefBoxes shortBoxes = NpcPayload::ReadThiefBoxes("102:1,103:1");
    EXPECT_EQ(shortBoxes.box1.size(), 2u);
    EXPECT_TRUE(shortBoxes.box2.empty());
    EXPECT_EQ(shortBoxes.TurnedCount(), 2);
    EXPECT_FALSE(shortBoxes.hasPrice);
    EXPECT_EQ(NpcPayload::WriteThiefBoxes(shortBoxes), "102:1,103:1");

    const NpcPayload::ThiefBoxes none = NpcPayload::ReadThiefBoxes("");  // emptied by the deal
    EXPECT_TRUE(none.box1.empty() && none.box2.empty() && !none.hasPrice);
}

// What the model writes, the readers read back whole.
TEST_F(NpcPayloadTest, TheModelsOffersReadBackWhole) {
    Model().InitialGangsCard();
    const Cards offer = NpcPayload::ReadGangsOffer(Npc(NPCType::Gangs).ExtraCount());
    ASSERT_EQ(offer.size(), 3u);
    for (const Card& card : offer) EXPECT_EQ(card.count, 10);
    for (int i = 0; i < 8; ++i) {
        Model().IntialBlindBox();
        const NpcPayload::ThiefBoxes boxes = NpcPayload::ReadThiefBoxes(Npc(NPCType::Thief).ExtraCount());
        EXPECT_EQ(boxes.box1.size(), 5u);
        EXPECT_EQ(boxes.box2.size(), 5u);
        EXPECT_EQ(boxes.TurnedCount(), 0);
        EXPECT_TRUE(boxes.priceId == 101 || boxes.priceId == 104) << boxes.priceId;
        EXPECT_EQ(NpcPayload::WriteThiefBoxes(boxes), Npc(NPCType::Thief).ExtraCount());
    }
}

}  // namespace
