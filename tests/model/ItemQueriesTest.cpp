/*
 * Checks the data hub's two score queries: one item's score, and the list of items a score can
 * buy. Each test changes the fixture's items through influences or weight setters first, because
 * the answers must follow the current values and not the table rows.
 */
#include "game/framework/CommonUtil.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ItemQueriesTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Install();
    }
};

TEST_F(ItemQueriesTest, AnItemsScoreIsItsCurrentWorth) {
    EXPECT_EQ(Data().ReturnSwitchItemScoreById(103), 25.f);
    Rules().AddInfluence("1:3:2:+5", 1, false);
    // The target 3 is the item type of 103. Both changes count, whatever their last argument: 25 +
    // 5 - 2 = 28.
    Rules().AddInfluence("1:3:2:-2", 1, true);
    EXPECT_EQ(Data().ReturnSwitchItemScoreById(103), 28.f);
    EXPECT_EQ(Data().ReturnSwitchItemScoreById(999), 0.f);
}

// The rows carry the id and the current weights as text, in item order; everything else is absent.
TEST_F(ItemQueriesTest, TheItemsAScoreCanBuy) {
    Item(102).SetSwitchProba(0.25f);
    Item(114).SetThiefProba(0.1f);
    Rules().AddInfluence("1:103:2:-15", 1, false);  // 103 is now worth 10
    const std::vector<ItemSetting> rows = Data().ReturnAvailableListByScore(10);

    std::vector<std::string> seen;
    for (const ItemSetting& row : rows) {
        seen.push_back(*row.id + " " + *row.switchProba + " " + *row.thiefProba);
        EXPECT_FALSE(row.worth || row.itemType || row.classis || row.effect || row.itemName);
    }
    // Item 103 sits exactly on the limit and is included; 101, worth 100, is not.
    EXPECT_EQ(seen, (std::vector<std::string>{"102 5.25 2.5", "103 3 0", "114 1 1.1"}));
    EXPECT_FLOAT_EQ(CommonUtil::ToFloat(rows[2].thiefProba), 1.1f);
    EXPECT_TRUE(Data().ReturnAvailableListByScore(9.99f).empty());
}

}  // namespace
