#include "game/framework/SettingConstant.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

// The shipped odds of stars by weather (rows 1 to 6) and of card grades by line class (1 to 4).
constexpr const char* kStars = R"([
    {"id":"1","weatherProba":"35|25|15|10"},{"id":"2","weatherProba":"30|30|25|20"},
    {"id":"3","weatherProba":"20|25|25|25"},{"id":"4","weatherProba":"10|12|20|20"},
    {"id":"5","weatherProba":"4|6|10|15"},{"id":"6","weatherProba":"1|2|5|10"}])";

// Every card of the three grades; they sell for 6 (A), 13 (R) and 26 (SR).
constexpr const char* kCards = R"([
    {"id":"102","itemType":"2","classis":"A","worth":"10"},{"id":"103","itemType":"2","classis":"R","worth":"20"},
    {"id":"104","itemType":"2","classis":"SR","worth":"40"},{"id":"105","itemType":"2","classis":"A","worth":"10"},
    {"id":"106","itemType":"2","classis":"R","worth":"20"},{"id":"107","itemType":"2","classis":"SR","worth":"40"},
    {"id":"108","itemType":"2","classis":"A","worth":"10"},{"id":"109","itemType":"2","classis":"R","worth":"20"},
    {"id":"110","itemType":"2","classis":"SR","worth":"40"},{"id":"111","itemType":"2","classis":"SR","worth":"40"},
    {"id":"112","itemType":"2","classis":"SR","worth":"40"},{"id":"113","itemType":"2","classis":"SR","worth":"40"}])";

struct Line {
    int32_t id, count;
    bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

class WorldOrdersTest : public WorldFixture {
protected:
    void InstallOrders(const char* stars = kStars) {
        WriteTable("OrderStarProbaSetting", stars);
        WriteTable("OrderItemProbaSetting", R"([
            {"id":"1","SRProba":"20","RProba":"40","AProba":"40"},{"id":"2","SRProba":"25","RProba":"40","AProba":"35"},
            {"id":"3","SRProba":"40","RProba":"60","AProba":"0"},{"id":"4","SRProba":"100","RProba":"0","AProba":"0"}])");
        Install(kCards);
        DataManager::WorldProxy = std::make_unique<WorldProxy>(*Data().saveData());  // the real weekly jobs
        World().set_weather(0);
    }

    static WorldProxy& Board() { return *DataManager::WorldProxy; }
    static Lines LinesOf(const ProtoBuf::OrderData& order) {
        Lines lines;
        for (const ProtoBuf::ItemData& need : order.needitemlist()) lines.push_back({need.id(), need.itemcount()});
        return lines;
    }
    static float SaleOf(const Lines& lines) {
        float money = 0.f;
        for (const Line& line : lines) money += DataManager::DymanicProxy->Item(line.id)->SellPrice() * static_cast<float>(line.count);
        return money;
    }
};

// Many weeks of orders: one order per client at most, distinct cards in each, lines as the stars
// ask, worth their sale value.
TEST_F(WorldOrdersTest, OrdersGoToFourOrFiveDistinctClientsWithDistinctCards) {
    InstallOrders();
    const std::map<int32_t, size_t> linesByStars = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
    struct Case {
        bool hasPass, gamblerReleased;
        int orders;
    };
    for (const Case c : {Case{false, false, 4}, Case{true, false, 5}, Case{true, true, 5}, Case{false, true, 4}}) {
        SCOPED_TRACE(testing::Message() << "pass " << c.hasPass << ", gambler released " << c.gamblerReleased);
        Data().GetPlayerModel()->set_isbuyhappycard(c.hasPass);
        Npc(NPCType::Gambler).SetCurrentStatus(c.gamblerReleased ? 6 : 0);
        GameRandom::SetSeed(11);
        std::set<int32_t> starsSeen, clientsSeen;
        for (int week = 0; week < 200; ++week) {
            Board().OrderIntial(false);
            const std::vector<ProtoBuf::OrderData> orders = Board().OrderList();
            ASSERT_EQ(orders.size(), static_cast<size_t>(c.orders));
            std::set<int32_t> clients;
            for (const ProtoBuf::OrderData& order : orders) {
                const Lines lines = LinesOf(order);
                std::set<int32_t> cards;
                for (const Line& line : lines) cards.insert(line.id);
                EXPECT_EQ(cards.size(), lines.size()) << "a card asked for twice";
                ASSERT_TRUE(linesByStars.count(order.startcount())) << order.startcount();
                EXPECT_EQ(lines.size(), linesByStars.at(order.startcount()));
                EXPECT_FLOAT_EQ(order.money(), SaleOf(lines));
                EXPECT_GE(order.addrate(), 0);
                EXPECT_LE(order.addrate(), 2);
                EXPECT_FALSE(order.iscomplete());
                EXPECT_TRUE(clients.insert(order.ordernpctype()).second) << "client " << order.ordernpctype() << " twice";
                starsSeen.insert(order.startcount());
            }
            clientsSeen.insert(clients.begin(), clients.end());
        }
        EXPECT_EQ(starsSeen.size(), 6u);
        EXPECT_EQ(*clientsSeen.begin(), c.gamblerReleased ? 1 : 0);
        EXPECT_EQ(*clientsSeen.rbegin(), 10);
    }
}

// Scripted draws over the shipped odds (weather 0: stars up to 0.35, 0.65, 0.85, 0.95, 0.99, 1).
// A line whose card an earlier line holds is drawn again, with its own class.
TEST_F(WorldOrdersTest, ALineIsDrawnAgainUntilItsCardDiffers) {
    InstallOrders();
    Script({0.9f, 0.4f, 0.1f, 0.1f, 0.5f, 0.7f,           // 4 stars, classes 2 and 2: SR, SR again, then R; bonus 1
            0.995f, 0.8f, 0.5f, 0.1f, 0.3f, 0.9f, 0.9f,   // 6 stars, classes 4, 1, 1: SR, SR again, then R; A; bonus 2
            0.7f, 0.3f, 0.5f, 0.5f, 0.6f,                 // 3 stars, classes 2, 1: R, R again, then R; bonus 0
            0.97f, 0.6f, 0.3f, 0.65f, 0.65f, 0.65f, 0.8f},  // 5 stars, classes 3, 1, 1: SR; A; A again, then A; bonus 1
           {2, 2, 0, 3, 5, 5, 1, 2, 0, 2, 2, 1, 0, 0, 1, 1, 0, 7});
    Board().OrderIntial(false);
    struct Expected {
        int32_t stars;
        Lines lines;
        float money;
        int32_t addRate, client;
    };
    const Expected expected[] = {
        {4, {{110, 2}, {103, 4}}, 104.f, 1, 3},
        {6, {{113, 4}, {106, 2}, {108, 4}}, 154.f, 2, 0},
        {3, {{109, 4}, {106, 2}}, 78.f, 0, 1},
        {5, {{104, 3}, {105, 4}, {102, 4}}, 126.f, 1, 10},  // the eighth of the clients left
    };
    const std::vector<ProtoBuf::OrderData> orders = Board().OrderList();
    ASSERT_EQ(orders.size(), 4u);
    for (size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(orders[i].startcount(), expected[i].stars);
        EXPECT_EQ(LinesOf(orders[i]), expected[i].lines);
        EXPECT_FLOAT_EQ(orders[i].money(), expected[i].money);
        EXPECT_EQ(orders[i].addrate(), expected[i].addRate);
        EXPECT_EQ(orders[i].ordernpctype(), expected[i].client);
        EXPECT_EQ(orders[i].orderid(), 0);
    }
}

// Stars by the percentage at the weather's place; a weather with none, or a draw past every
// row, gives an order of 0 stars with nothing to deliver.
TEST_F(WorldOrdersTest, TheWeatherPicksTheStarOdds) {
    InstallOrders(R"([{"id":"1","weatherProba":"100|0|0|0"},{"id":"2","weatherProba":"0|0|100"}])");
    GameRandom::SetSeed(5);
    for (const auto& [weather, stars] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 2}, {1, 0}, {3, 0}}) {
        SCOPED_TRACE(testing::Message() << "weather " << weather);
        World().set_weather(weather);
        Board().OrderIntial(false);
        for (const ProtoBuf::OrderData& order : Board().OrderList()) {
            EXPECT_EQ(order.startcount(), stars);
            EXPECT_EQ(order.needitemlist_size(), stars == 0 ? 0 : 1);
            if (stars == 0) {
                EXPECT_FLOAT_EQ(order.money(), 0.f);
            }
        }
    }
}

// A refresh uses one of the week's paid refreshes, but never takes them below 0: the daily pass
// rebuilds the orders whatever is left. A refresh reaches the file at once.
TEST_F(WorldOrdersTest, ARefreshUsesOneOfTheWeeksRefreshesDownTo0) {
    InstallOrders();
    struct Case {
        int32_t before;
        bool isAD;
        int32_t after;
    };
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    for (const Case c : {Case{1, false, 1}, Case{1, true, 0}, Case{0, true, 0}, Case{2, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.before << (c.isAD ? " refreshed" : " on Monday"));
        World().set_thisweekcanrefreashordertimes(c.before);
        World().clear_orderlist();
        Board().OrderIntial(c.isAD);
        EXPECT_EQ(Board().OrderRefreashTimes(), c.after);
        EXPECT_EQ(Board().OrderList().size(), 4u);
        EXPECT_EQ(std::filesystem::exists(SavePath()), c.isAD) << "a refresh is saved at once; Monday's orders with the calendar";
        std::filesystem::remove(SavePath());
    }
}

TEST_F(WorldOrdersTest, AnEndedRunsOrdersStayAsTheyWere) {
    InstallOrders();
    World().set_thisweekcanrefreashordertimes(1);
    ASSERT_TRUE(Data().EndRun("test"));
    Script({});
    Board().OrderIntial(true);
    EXPECT_TRUE(Board().OrderList().empty());
    EXPECT_EQ(Board().OrderRefreashTimes(), 1);
}

}  // namespace
