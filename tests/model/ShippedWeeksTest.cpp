// Weeks of a run over the shipped tables: the papers, the price tracks and the orders they make.
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/model/DymanicProxy.h"
#include "game/model/WorldProxy.h"
#include "tests/data/ShippedSaveFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Runs the calendar over the real tables with the real world proxy, so the papers, tracks and
// orders come from the game's own weekly jobs.
class ShippedWeeksTest : public ShippedSaveFixture {
protected:
    void TearDown() override {
        GameRandom::SetSeed(1);
        ShippedSaveFixture::TearDown();
    }
    ProtoBuf::WorldModel& World() { return *Save().mutable_worldmodel(); }
    static WorldProxy& Calendar() { return *DataManager::WorldProxy; }
    // Nights up to the next weekday `date` (1 Monday to 7 Sunday).
    void AdvanceTo(int32_t date) {
        // The night passes before the weekday is compared, so a call made on the wanted day moves
        // on a full week instead of stopping at once.
        do Calendar().DateUpdate(1);
        while (World().date() != date);
    }
};

TEST_F(ShippedWeeksTest, EveryWeekPrintsAPaperWhoseStoriesMoveTheTracksAndBringNewOrders) {
    // Seeded before the load, so the first week's draws repeat too.
    GameRandom::SetSeed(2024);
    ASSERT_TRUE(Data().InitialData());
    Data().NewGame(1001, {2007}, 0);
    ASSERT_EQ(World().orderlist_size(), 4) << "a new world has its first orders";
    ASSERT_EQ(World().thisweeknews().thisweekstocklist_size(), static_cast<int>(DataManager::DymanicProxy->itemDic.size()));

    eng::Log::Capture log;
    for (int32_t week = 0; week < 5; ++week) {
        SCOPED_TRACE(testing::Message() << "week " << week);
        std::map<int32_t, int32_t> closing;
        // Index 7 is the last value of a track, and the following week's track must open with it
        // at index 0.
        for (const ProtoBuf::StockData& track : World().thisweeknews().thisweekstocklist())
            closing[track.itemid()] = track.perdayvaluelist(7);

        AdvanceTo(7);
        const auto& stories = World().thisweeknews().thisweeknewslist();
        ASSERT_FALSE(stories.empty());
        EXPECT_EQ(Data().newsDic.at(stories[0].newsid())->type, "0") << "the top story leads";
        int printed = 0;
        // Counts the printed stories after the top one; hidden stories are in the list but do not
        // count towards the four.
        for (int i = 1; i < stories.size(); ++i) printed += CommonUtil::ToBool(Data().newsDic.at(stories[i].newsid())->isHidden) ? 0 : 1;
        EXPECT_GE(printed, 4) << "fillers make up for what the follow-ups leave";

        AdvanceTo(1);
        for (const ProtoBuf::StockData& track : World().thisweeknews().thisweekstocklist()) {
            EXPECT_NE(track.itemid(), 115);
            // An item without a track last week would be compared with 0, the value operator[]
            // inserts for a missing key.
            EXPECT_EQ(track.perdayvaluelist(0), closing[track.itemid()]);
        }
        std::set<int32_t> clients;
        for (const ProtoBuf::OrderData& order : Calendar().OrderList()) {
            // insert reports false for a repeat, so each order must come from a different
            // character and, below, name each card once.
            EXPECT_TRUE(clients.insert(order.ordernpctype()).second);
            std::set<int32_t> cards;
            float money = 0.f;
            for (const ProtoBuf::ItemData& line : order.needitemlist()) {
                EXPECT_TRUE(cards.insert(line.id()).second);
                // An order pays the sum of sell price times count over its lines, at the prices in
                // force on that Monday.
                money += DataManager::DymanicProxy->Item(line.id())->SellPrice() * static_cast<float>(line.itemcount());
            }
            EXPECT_FLOAT_EQ(order.money(), money);
        }
        EXPECT_EQ(clients.size(), 4u);
        EXPECT_EQ(Calendar().OrderRefreashTimes(), 1);
    }
    // The log has been captured since before the first week, so these two checks cover all five.
    EXPECT_FALSE(log.Contains("上周股市为空"));
    EXPECT_FALSE(log.Contains("不存在，跳过")) << "every shipped follow-up has its story";
}

}  // namespace
