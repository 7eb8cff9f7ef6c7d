#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemUseEffectType.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace {

using Effects = std::vector<std::tuple<int32_t, int32_t, int32_t>>;  // type, targetId, value in order

Effects EffectsOf(const ItemProxy& item) {
    Effects effects;
    for (const auto& [key, effect] : item.effectDic) effects.emplace_back(effect.type, effect.targetId, effect.value);
    return effects;
}

class ItemProxyTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Install();
    }
    void TearDown() override {
        EventCenter::RemoveAllListener(EventDef::ItemEffect);
        ModelFixture::TearDown();
    }

    // Item 101 has no use effect of its own: a blank card for the string tests.
    static ItemProxy& Blank() {
        Rules().ClearDicInfo();
        return Item(101);
    }
};

TEST_F(ItemProxyTest, UseEffectStrings) {
    struct Case {
        const char* add;
        const char* reduce;  // reversed afterwards; empty for none
        Effects effects;
    };
    const Case cases[] = {
        {"1:+10|2:-5", "", {{1, 1, 10}, {2, 2, -5}}},
        {"1:10", "", {{1, 1, 0}}},                                 // no operator: a new effect stays 0
        {"1:*3|1:+4|1:*2", "", {{1, 1, 8}}},                        // operators on the existing effect
        {"1:+10|1:*2", "1:*2", {{1, 1, 10}}},
        {"1:+10|1:/0", "", {{1, 1, 0}}},                            // a divisor of 0 gives 0
        {"1:+10|1:/3", "", {{1, 1, 3}}},                            // integer division
        {"1:+10|1:/3", "1:/3", {{1, 1, 9}}},                        // reversed by multiplying: the remainder is lost
        {"1:-7|1:/2", "", {{1, 1, -3}}},                            // truncated toward zero
        {"1:+10", "1:+4|2:+4", {{1, 1, 6}}},                        // an absent effect is not created
        {"-1:+50", "-1:+50", {{-1, -1, 50}}},                       // money is not reversed
        {"4:10015/1|4:10015/-1", "4:10015/1", {{4, 10015, -1}}},    // a later status entry replaces; never reversed
        {"1:+2|9:+1|3:+1", "", {{1, 1, 2}, {3, 3, 1}}},             // an unknown type is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        ItemProxy& item = Blank();
        item.AddUseEffect(c.add);
        item.ReduceUseEffect(c.reduce);
        EXPECT_EQ(EffectsOf(item), c.effects);
    }
}

TEST_F(ItemProxyTest, UsingCardsAppliesEveryEffectTimesTheCount) {
    std::vector<std::pair<ItemUseEffectType, int32_t>> raised;
    EventCenter::AddListener(EventDef::ItemEffect, EventCenter::Handler([&](const eng::Args& args) {
        raised.emplace_back(eng::Arg<ItemUseEffectType>(args, 0, "test"), eng::Arg<int32_t>(args, 1, "test"));
    }));
    ProtoBuf::RoleData& role = RoleRecord();
    role.mutable_food()->set_value(50);
    role.mutable_water()->set_value(50);

    EXPECT_TRUE(Item(102).UseThisItem(3));

    EXPECT_EQ(role.food().value(), 80.f);
    EXPECT_EQ(role.water().value(), 35.f);
    EXPECT_EQ(raised, (std::vector<std::pair<ItemUseEffectType, int32_t>>{{ItemUseEffectType::Food, 30},
                                                                         {ItemUseEffectType::Water, -15}}));
}

TEST_F(ItemProxyTest, CardsGiveAndTakeStatusesOncePerCard) {
    ProtoBuf::RoleData& role = RoleRecord();
    for (auto* need : {role.mutable_food(), role.mutable_water(), role.mutable_san(), role.mutable_temperature()})
        need->set_value(50);
    ItemProxy& card = Blank();
    card.AddUseEffect("4:10015/3|-1:+7|0:-2");

    EXPECT_TRUE(card.UseThisItem(2));
    ASSERT_EQ(role.roletempstatuslist_size(), 2) << "each card gives the status once";
    EXPECT_EQ(role.roletempstatuslist(1).continuetime(), 3);
    EXPECT_TRUE(role.roletempstatuslist(1).isnewstatus());
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.2f) << "the status's influence, twice";
    EXPECT_EQ(role.money(), 14);
    EXPECT_EQ(role.temperature().value(), 46.f);

    card.AddUseEffect("4:10015/-1");
    EXPECT_TRUE(card.UseThisItem(1));
    EXPECT_EQ(role.roletempstatuslist_size(), 1);
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.15f);
}

TEST_F(ItemProxyTest, AnItemWithoutUseEffectsCannotBeUsed) {
    RoleRecord().set_money(3);
    EXPECT_FALSE(Item(101).UseThisItem(1));
    EXPECT_EQ(RoleRecord().money(), 3);
}

// Item worth (a row of its own), the talent's and the weather's worth deltas and item 114's worth
// -> what the guard pays, the price without swings, and the gang boss's price in cards of 114.
class ItemPricesTest : public DataFixture {};

TEST_F(ItemPricesTest, Prices) {
    struct Case {
        float worth, talent, weather, unit;
        float sell, origin, buy;
    };
    const Case cases[] = {
        {100, 0, 0, 10, 65, 65, 11},
        {10, 0, 0, 10, 6, 6, 1},
        {1, 0, 0, 10, 0, 0, 1},      // 0.11 rounds to 0 and is raised to 1
        {25, 0, 0, 10, 16, 16, 3},   // 2.75 rounds to 3
        {100, 20, 0, 10, 78, 78, 11},  // a talent's worth raises the guard's prices, not the boss's
        {100, 0, -30, 10, 45, 65, 8},  // the weather's moves the sell and buy prices only
        {45, 0, 0, 20, 29, 29, 2},     // 2.475 rounds to 2
    };
    std::string items = R"([{"id":"114","itemType":"6","classis":"B","worth":"10"})";
    for (size_t i = 0; i < std::size(cases); ++i)
        items += R"(,{"id":")" + std::to_string(201 + i) + R"(","itemType":"2","classis":"A","worth":")" +
                 std::to_string(static_cast<int>(cases[i].worth)) + R"("})";
    WriteTable("ItemSetting", items + "]");
    ASSERT_TRUE(Data().InitialData());
    DymanicProxy& rules = *DataManager::DymanicProxy;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "worth " << c.worth << " talent " << c.talent << " weather " << c.weather << " unit " << c.unit);
        ItemProxy& item = *rules.Item(static_cast<int32_t>(201 + i));
        item.influWorth = c.talent;
        item.weatherInfluWorth = c.weather;
        rules.Item(114)->influWorth = c.unit - 10;
        EXPECT_EQ(item.SellPrice(), c.sell);
        EXPECT_EQ(item.OraginPrice(), c.origin);
        EXPECT_EQ(item.BuyPrice(), c.buy);
    }
}

TEST_F(ItemProxyTest, ThePriceTrackMovesTheWorthButNotTheStockWorth) {
    ProtoBuf::WorldModel& world = *Data().saveData()->mutable_worldmodel();
    ProtoBuf::StockData& track = *world.mutable_thisweeknews()->add_thisweekstocklist();
    track.set_itemid(103);
    for (int32_t value : {1, 2, 3, 4, 5, 6, 7, 8}) track.add_perdayvaluelist(value);
    world.set_date(3);
    EXPECT_EQ(Item(103).ItemWorth(), 29.f);
    EXPECT_EQ(Item(103).StockWorth(), 25.f);
    EXPECT_EQ(Item(103).OraginPrice(), 16.f);
    EXPECT_EQ(Item(102).ItemWorth(), 10.f) << "no track";
    world.set_date(9);
    EXPECT_EQ(Item(103).ItemWorth(), 25.f) << "a day the track lacks";
}

TEST_F(ItemProxyTest, ABuyPriceOverAWorthlessUnitIsOneLoggedOnce) {
    for (float unit : {0.f, -5.f}) {
        Rules().ClearDicInfo();
        Item(114).influWorth = unit - Item(114).RowWorth();
        eng::Log::Capture log;
        EXPECT_EQ(Item(103).BuyPrice(), 1.f);
        EXPECT_EQ(Item(103).BuyPrice(), 1.f);
        EXPECT_EQ(log.Count("收购价"), 1);
    }
}

TEST_F(ItemProxyTest, WeightsAreTheRowsPlusTheDeltas) {
    ItemProxy& item = Item(102);
    item.SetSwitchProba(1.5f);
    item.SetThiefProba(-0.5f);
    Rules().AddInfluence("1:102:1:+0.05", 1, false);
    EXPECT_FLOAT_EQ(item.DrawProba(), 0.25f);
    EXPECT_EQ(item.SwitchProba(), 6.5f);
    EXPECT_EQ(item.ThiefProba(), 2.f);
}

}  // namespace
