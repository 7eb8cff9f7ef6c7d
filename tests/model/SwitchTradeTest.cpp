// The card exchange's rules over small tables: the score of the table, the special and the
// ordinary trader's cards by scripted draws (the budget's floor, the prayer's bonus, an empty
// pool), the upgrade of one card and the hypnotist's trick.
#include "game/data/GameRandom.h"
#include "game/data/setting/SwitchNPCSetting.h"
#include "game/model/SwitchTrade.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

// Items (type, class and its number, worth, switch weight):
//   102 food A 3 worth 10 weight 5      103 food SR 4 worth 2 weight 1     105 water A 3 worth 30 weight 4
//   110 sanity B 2 worth 5 weight 2     114 warmth B 2 worth 1 weight 0    115 warmth C 1 worth 1 weight 0
//   108 water A 3 worth 40 weight 0     109 pill R 3 worth 50 weight 3
class SwitchTradeTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        WriteTable("RoleHiddenValueSetting", R"([{"id":"945","hiddenValue":"0.5"},{"id":"946","hiddenValue":"2"}])");
        WriteTable("ItemSetting", R"([
            {"id":"102","itemType":"2","classis":"A","classisId":"3","worth":"10","switchProba":"5"},
            {"id":"103","itemType":"2","classis":"SR","classisId":"4","worth":"2","switchProba":"1"},
            {"id":"105","itemType":"3","classis":"A","classisId":"3","worth":"30","switchProba":"4"},
            {"id":"108","itemType":"3","classis":"A","classisId":"3","worth":"40","switchProba":"0"},
            {"id":"109","itemType":"5","classis":"R","classisId":"3","worth":"50","switchProba":"3"},
            {"id":"110","itemType":"4","classis":"B","classisId":"2","worth":"5","switchProba":"2"},
            {"id":"114","itemType":"6","classis":"B","classisId":"2","worth":"1","switchProba":"0"},
            {"id":"115","itemType":"6","classis":"C","classisId":"1","worth":"1","switchProba":"0"}])");
        ASSERT_TRUE(Data().InitialData());
    }
    static void Draws(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }
    void TearDown() override {
        GameRandom::SetSeed(1);
        ModelFixture::TearDown();
    }
    static SwitchNPCSetting Trader(const char* cardType, const char* isSpecial = "0") {
        SwitchNPCSetting trader;
        trader.cardType = cardType;
        trader.isSpecial = isSpecial;
        return trader;
    }
    void BeHypnotist(bool yes) { RoleRecord().mutable_curjob()->set_jobid(yes ? SwitchTrade::HypnotistJob : 1001); }
};

TEST_F(SwitchTradeTest, TheScoreIsTheTablesWorthToday) {
    EXPECT_FLOAT_EQ(SwitchTrade::Score({102, 102, 105, 999}), 50.f);
}

TEST_F(SwitchTradeTest, ASpecialTraderLaysFourCardsOfHisClassByWeightAndIgnoresThePrayer) {
    // Class A: 102 (5), 105 (4), 108 (0); total 9.
    Draws({0.f, 5.f / 9.f, 0.56f, 1.f});
    EXPECT_EQ(SwitchTrade::TraderCards(Trader("A"), 0.f, ItemType::Water, 100.f), (std::vector<int32_t>{102, 102, 105, 105}));
    Draws({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(SwitchTrade::TraderCards(Trader("Pill"), 0.f, ItemType::None, 0.f), (std::vector<int32_t>{109, 109, 109, 109}));
    EXPECT_TRUE(SwitchTrade::TraderCards(Trader("C"), 0.f, ItemType::None, 0.f).empty()) << "a class that weighs nothing";
}

TEST_F(SwitchTradeTest, AnOrdinaryTraderSpendsABudgetThatNeverFallsBelowTwo) {
    struct Case {
        const char* what;
        float score;
        int32_t offset;
        ItemType need;
        float bonus;
        std::deque<float> draws;
        std::vector<int32_t> cards;
    };
    const Case cases[] = {
        // 12 + 0: pool 102 (5), 103 (1), 110 (2) -> 102 spends 10; then 2: pool 103 alone.
        {"a budget spent", 12, 0, ItemType::None, 0, {0.f, 1.f, 1.f, 1.f}, {102, 103, 103, 103}},
        // 5 - 10 = -5 raised to 2: only 103 (worth 2) each time.
        {"a low score and a negative offset", 5, -10, ItemType::None, 0, {1.f, 1.f, 1.f, 1.f}, {103, 103, 103, 103}},
        // 20 + 10: pool 102 (5 + 100), 103 (1 + 100), 105 (4), 110 (2) with food prayed for; without
        // the prayer the first draw would pick 103.
        {"a prayer for food", 20, 10, ItemType::Food, 100, {105.f / 212.f, 0.6f, 1.f, 1.f}, {102, 103, 110, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draws(c.draws, {c.offset});
        EXPECT_EQ(SwitchTrade::TraderCards(Trader("-1"), c.score, c.need, c.bonus), c.cards);
    }
}

TEST_F(SwitchTradeTest, APoolThatWeighsNothingLaysNoCard) {
    Rules().Item(103)->SetSwitchProba(-1.f);  // 103 now weighs 0
    Draws({}, {-10});
    EXPECT_TRUE(SwitchTrade::TraderCards(Trader("-1"), 2, ItemType::None, 0).empty());
}

TEST_F(SwitchTradeTest, UpgradingACardFollowsItsType) {
    EXPECT_EQ(SwitchTrade::CardLevelUp(102), 103);
    EXPECT_EQ(SwitchTrade::CardLevelUp(105), 106);
    EXPECT_EQ(SwitchTrade::CardLevelUp(110), 111);
    EXPECT_EQ(SwitchTrade::CardLevelUp(115), 114);
    EXPECT_EQ(SwitchTrade::CardLevelUp(109), 109) << "a pill stays";
    Draws({}, {2});
    EXPECT_EQ(SwitchTrade::CardLevelUp(114), 108) << "coal becomes one of the first A cards";
}

TEST_F(SwitchTradeTest, TheHypnotistUpgradesUpToHisCountOfUpgradableCards) {
    BeHypnotist(false);
    EXPECT_FALSE(SwitchTrade::Hypnotise(Trader("-1"), {102}).has_value()) << "another job";
    BeHypnotist(true);
    EXPECT_FALSE(SwitchTrade::Hypnotise(Trader("-1", "1"), {102}).has_value()) << "an immune trader";
    Draws({0.51f});
    EXPECT_FALSE(SwitchTrade::Hypnotise(Trader("-1"), {102}).has_value()) << "a draw above the rate";

    // One upgradable card with a count of 2: one upgrade and the loop ends.
    Draws({0.5f}, {0});
    EXPECT_EQ(SwitchTrade::Hypnotise(Trader("-1"), {110, 102, 115}), (std::vector<int32_t>{110, 115, 103}));
    // Three upgradable: two chosen (the second, then the last left), the other follows them.
    Draws({0.f}, {1, 1});
    EXPECT_EQ(SwitchTrade::Hypnotise(Trader("-1"), {102, 105, 109, 114}), (std::vector<int32_t>{114, 106, 109, 102}));
}

}  // namespace
