/*
 * Checks the role's bag, money and card draws against the item table of RoleFixture. Bag changes
 * go through the proxy and are read back from the role's record, so entry order is checked along
 * with the counts. Draws are made predictable by Script, whose indices are used up one by one;
 * each index counts into the list as it stands at that draw.
 */
#include "engine/core/Log.h"
#include "tests/model/RoleFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

using Bag = std::vector<std::pair<int32_t, int32_t>>;  // id, count in bag order
using Drawn = std::vector<std::pair<int32_t, int32_t>>;  // id, number in draw order

class RoleBagTest : public RoleFixture {
protected:
    Bag BagNow() {
        Bag bag;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) bag.emplace_back(entry.id(), entry.itemcount());
        return bag;
    }
    static Drawn Of(const RoleProxy::DrawResult& result) { return Drawn(result.begin(), result.end()); }
};

TEST_F(RoleBagTest, AddedCardsJoinTheirEntryAndTheBagStaysInCardClassOrder) {
    Proxy().AddItem(102, 1);  // class 4
    Proxy().AddItem(114, 2);  // 5
    Proxy().AddItem(105, 1);  // 4, after 102
    Proxy().AddItem(101, 1);  // 1: first
    Proxy().AddItem(104, 2);  // 2
    Proxy().AddItem(104, 3);
    EXPECT_EQ(BagNow(), (Bag{{101, 1}, {104, 5}, {102, 1}, {105, 1}, {114, 2}}));
    // Cards are counted, not entries: 1 + 5 + 1 + 1 + 2.
    EXPECT_EQ(Proxy().CheckBagCardCount(), 10);
}

TEST_F(RoleBagTest, RemovingTakesFromTheEntryAndDropsItWhenEmpty) {
    Proxy().AddItem(102, 2);
    Proxy().AddItem(103, 3);
    Proxy().RemoveItem(103, 1);
    EXPECT_EQ(BagNow(), (Bag{{103, 2}, {102, 2}}));
    // Taking 5 of 2 drops the entry; no negative count is left.
    Proxy().RemoveItem(102, 5);
    EXPECT_EQ(BagNow(), (Bag{{103, 2}}));
    Proxy().RemoveItem(101, 1);
    EXPECT_EQ(BagNow(), (Bag{{103, 2}}));
}

TEST_F(RoleBagTest, ACountBelowOneChangesNothing) {
    Proxy().AddItem(102, 2);
    eng::Log::Capture log;
    Proxy().AddItem(102, 0);
    Proxy().AddItem(103, -1);
    Proxy().RemoveItem(102, -3);
    EXPECT_EQ(BagNow(), (Bag{{102, 2}}));
    EXPECT_EQ(log.Count("数量无效"), 3);
}

TEST_F(RoleBagTest, MoneyHasNoBoundsButStaysWithin32Bits) {
    struct Case {
        int32_t start, change, money;
    };
    // Near the ends of the range the sum is held at the limit: max - 1 + 5 gives max rather than
    // wrapping round.
    const Case cases[] = {
        {50, -100, -50},
        {0, 0, 0},
        {std::numeric_limits<int32_t>::max() - 1, 5, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int32_t>::min() + 1, -5, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        RoleRecord().set_money(c.start);
        Proxy().ChangeMoney(c.change);
        EXPECT_EQ(RoleRecord().money(), c.money);
    }
}

// Bag order: 104 (1 card), 102 (2 cards), so the tickets are 104, 102, 102.
TEST_F(RoleBagTest, ATheftDrawsCardsOfTheBagWithoutReplacement) {
    struct Case {
        std::deque<int32_t> indices;
        int32_t count;
        Drawn drawn;
    };
    // In the third case index 2 takes a 102, index 0 then takes 104, and index 0 of the shortened
    // list takes the last 102; equal ids are summed where they first came up.
    const Case cases[] = {
        {{0, 0}, 2, {{104, 1}, {102, 1}}},   // the drawn ticket leaves the list
        {{1, 1}, 2, {{102, 2}}},
        {{2, 0, 0}, 3, {{102, 2}, {104, 1}}},
        {{0, 0, 0}, 5, {{104, 1}, {102, 2}}},  // more than the bag holds: the whole bag, logged
    };
    Proxy().AddItem(102, 2);
    Proxy().AddItem(104, 1);
    // One bag serves every case because BeStolen only reports its draw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Script(c.indices);
        EXPECT_EQ(Of(Proxy().BeStolen(c.count)), c.drawn);
        EXPECT_EQ(BagNow(), (Bag{{104, 1}, {102, 2}})) << "a draw changes no card";
    }
}

TEST_F(RoleBagTest, PocketsExtraCardsAndGiftsDrawWithReplacementFromTheirLists) {
    // items in table order: 101 102 103 104 105 114 115
    Script({0, 0, 0});
    EXPECT_EQ(Of(Proxy().Stole(3)), (Drawn{{101, 3}}));
    Script({0, 6});
    EXPECT_EQ(Of(Proxy().Stole(2)), (Drawn{{101, 1}, {115, 1}}));
    Script({0, 5});
    // Without 101 the list is six long, so index 5 is 115, which was index 6 for Stole.
    EXPECT_EQ(Of(Proxy().ExtraCard(2)), (Drawn{{102, 1}, {115, 1}})) << "never the SSR card";

    eng::Log::Capture log;
    Script({6, 0, 0});  // item type 6, then its items without 115: 114 alone
    EXPECT_EQ(Of(Proxy().Gift(2)), (Drawn{{114, 2}}));
    EXPECT_TRUE(log.Contains("小弟礼物1"));
    // The first index picks the type once for the whole gift. Type 2 holds 102 and 104, so 1, 0, 1
    // draws 104, 102, 104.
    Script({2, 1, 0, 1});
    EXPECT_EQ(Of(Proxy().Gift(3)), (Drawn{{104, 2}, {102, 1}}));
    Script({5});  // no item of type 5
    EXPECT_TRUE(Proxy().Gift(2).empty());
    EXPECT_TRUE(BagNow().empty());
}

}  // namespace
