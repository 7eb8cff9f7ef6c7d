// Job levels and card upgrades bought with fate: the prices, the refusals that pay nothing, the
// offer drawn among the upgrades not bought up, and the values an upgrade shows at a level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/GameRandom.h"
#include "game/data/setting/ItemTreeSetting.h"
#include "game/model/ItemTreeValue.h"
#include "game/model/PlayerProxy.h"
#include "tests/model/ModelFixture.h"

namespace {

using FateBuy = PlayerProxy::FateBuy;

// Jobs 1001 (unlocked) and 1002 (locked); the achievement 1007 with tiers 1|2|5. Upgrades:
//   1: item 102's food +2 a level, at most 3, prices 5|10|20
//   2: item 103's worth +6 a level, at most 2, the single price 8
//   3: item 101's draw weight +0.01 a level and its worth +4, at most 1, price 30
class FateShopTest : public ModelFixture {
protected:
    // The tables are written between the base SetUp and Install, so that they are in place when
    // Install builds the state from them.
    void SetUp() override {
        ModelFixture::SetUp();
        WriteTable("JobSetting", R"([{"id":"1001","isUnlock":"1","isShowUp":"1"},{"id":"1002","isUnlock":"0","isShowUp":"1"}])");
        WriteTable("AchieveSetting", R"([{"id":"1007","count":"1|2|5","reward":"1|1|1"}])");
        WriteTable("ItemTreeSetting", R"([
            {"id":"1","cardId":"102","influence":"1:102:3:1:+2","maxCount":"3","cost":"5|10|20"},
            {"id":"2","cardId":"103","influence":"1:103:2:+6","maxCount":"2","cost":"8"},
            {"id":"3","cardId":"101","influence":"1:101:1:+0.01|1:101:2:+4","maxCount":"1","cost":"30"}])");
        Install();
        // Offers are drawn at random; a fixed seed makes them the same on each run.
        GameRandom::SetSeed(3);
    }
    void TearDown() override {
        GameRandom::SetSeed(1);
        ModelFixture::TearDown();
    }
    static PlayerProxy& Player() { return *DataManager::PlayerProxy; }
    // The upgrades bought and the current offer live in this message, but the fate count lies
    // beside it in the player model. A refusal is therefore checked twice, once on the count and
    // once on this data.
    static ProtoBuf::FateData& Fate() { return *DataManager::GetPlayerModel()->mutable_fatedata(); }
    static const ItemTreeSetting& Upgrade(int32_t id) { return *DataManager::ReturnSettingByid<ItemTreeSetting>(id); }
    static void SetFate(float fate) { DataManager::GetPlayerModel()->set_fatecount(fate); }
    // Sets the level outright, without paying and without holding it to the maximum, so tests can
    // build states that a purchase would not. An entry is added only when there is none, which
    // keeps one for each upgrade.
    static void Bought(int32_t id, int32_t times) {
        ProtoBuf::ItemTreeData* entry = Player().ReturnItemTreeData(id);
        if (!entry) entry = Fate().add_itemtreelist();
        entry->set_itemtreeid(id);
        entry->set_levelupcount(times);
    }
    // A set hides repeated offers, so the size of the list has to be checked separately.
    static std::set<int32_t> Offered() { return {Fate().itemtreecardlist().begin(), Fate().itemtreecardlist().end()}; }
};

TEST_F(FateShopTest, AJobClimbsForOneHundredThenTwoHundredThenFourHundredAndStopsAtLevelFour) {
    SetFate(1000);
    ProtoBuf::JobData& job = *Player().ReturnJobData(1001);
    job.set_unlockcount(1);
    // Starting at level 1 with 1000 fate, the prices 100, 200 and 400 leave 900, 700 and 300.
    for (const auto& [level, fateAfter] : {std::pair{2, 900.f}, std::pair{3, 700.f}, std::pair{4, 300.f}}) {
        EXPECT_EQ(Player().LevelUpJob(1001), FateBuy::Bought) << level;
        EXPECT_EQ(job.unlockcount(), level);
        EXPECT_FLOAT_EQ(Player().FateCount(), fateAfter) << level;
    }
    EXPECT_EQ(PlayerProxy::JobLevelUpCost(4), 400) << "shown at the top level";
    // The 300 left would not cover the 400 shown, yet the answer is TopLevel: the level is judged
    // before the fate.
    EXPECT_EQ(Player().LevelUpJob(1001), FateBuy::TopLevel);
    EXPECT_EQ(job.unlockcount(), 4);
    EXPECT_FLOAT_EQ(Player().FateCount(), 300.f);
    EXPECT_EQ(Player().ReturnAchievementInfo(AchieveType::长大了)->count(), 1);

    // Every job brought to the top counts, within one run too.
    ProtoBuf::JobData& second = *Player().ReturnJobData(1002);
    // A locked job is refused whatever the fate, so it is unlocked first; from level 3 a single
    // purchase, with exactly the 400 it costs, reaches the top.
    second.set_islock(false);
    second.set_unlockcount(3);
    SetFate(400);
    EXPECT_EQ(Player().LevelUpJob(1002), FateBuy::Bought);
    EXPECT_EQ(Player().ReturnAchievementInfo(AchieveType::长大了)->count(), 2);
}

TEST_F(FateShopTest, ARefusedLevelPaysNothingAndRaisesNothing) {
    struct Case {
        const char* what;
        int32_t jobId;
        float fate;
        FateBuy result;
    };
    // A job without a record is answered like a locked one, and both are refused although 1000
    // fate would be enough. 99 is one below the 100 for the first level.
    const Case cases[] = {
        {"a locked job, fate enough", 1002, 1000, FateBuy::Locked},
        {"a job the save has no record of", 1009, 1000, FateBuy::Locked},
        {"fate one short of the price", 1001, 99, FateBuy::FateShort},
    };
    Player().ReturnJobData(1001)->set_unlockcount(1);  // a new save has it at the top
    for (const Case& c : cases) {
        SetFate(c.fate);
        // This is a copy, not a reference, so it keeps the state from before the call for the
        // comparison.
        const ProtoBuf::FateData before = Fate();
        EXPECT_EQ(Player().LevelUpJob(c.jobId), c.result) << c.what;
        EXPECT_FLOAT_EQ(Player().FateCount(), c.fate) << c.what;
        EXPECT_EQ(Fate().SerializeAsString(), before.SerializeAsString()) << c.what;
    }
}

TEST_F(FateShopTest, AnUpgradeIsPaidByItsPriceListOrItsSinglePriceAndStopsAtItsMaximum) {
    SetFate(1000);
    // The number of levels already bought picks the price from the list: none gives 5, one gives
    // 10, two give 20.
    for (const auto& [price, level] : {std::pair{5, 1}, std::pair{10, 2}, std::pair{20, 3}}) {
        EXPECT_EQ(Player().ItemTreeCost(Upgrade(1)), price);
        const float fate = Player().FateCount();
        ASSERT_TRUE(Player().BuyItemTree(Upgrade(1)));
        EXPECT_FLOAT_EQ(Player().FateCount(), fate - static_cast<float>(price));
        EXPECT_EQ(Player().ReturnItemTreeData(1)->levelupcount(), level);
    }
    // An upgrade with a single price costs the same at each level.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Player().ItemTreeCost(Upgrade(2)), 8);
        ASSERT_TRUE(Player().BuyItemTree(Upgrade(2)));
    }
    // 35 is the whole list of upgrade 1 and 16 is twice the price of upgrade 2.
    EXPECT_FLOAT_EQ(Player().FateCount(), 1000.f - 35.f - 16.f);
    // A purchase past the maximum (a stale offer) keeps the entry at it.
    ASSERT_TRUE(Player().BuyItemTree(Upgrade(2)));
    EXPECT_EQ(Player().ReturnItemTreeData(2)->levelupcount(), 2);

    // One short of the price of 30.
    SetFate(29);
    const ProtoBuf::FateData before = Fate();
    EXPECT_FALSE(Player().BuyItemTree(Upgrade(3)));
    EXPECT_FLOAT_EQ(Player().FateCount(), 29.f);
    // The offer is part of the compared data, so this also shows that a refused purchase does not
    // draw again.
    EXPECT_EQ(Fate().SerializeAsString(), before.SerializeAsString()) << "no entry and no new offer";
}

TEST_F(FateShopTest, TheOfferDrawsThreeAmongTheUpgradesNotBoughtUpUntilNoneIsLeft) {
    // The argument tells whether the draw is paid for; false draws without touching the fate.
    ASSERT_TRUE(Player().ItemTreeRandom(false));
    EXPECT_EQ(Fate().itemtreecardlist_size(), PlayerProxy::ItemTreeOfferSize);

    // With 2 and 3 bought up, upgrade 1 alone can be offered. The offer still fills its three
    // places, so the same upgrade may appear more than once.
    Bought(2, 5);  // past its maximum of 2
    Bought(3, 1);
    ASSERT_TRUE(Player().ItemTreeRandom(false));
    EXPECT_EQ(Fate().itemtreecardlist_size(), 3);
    EXPECT_EQ(Offered(), std::set<int32_t>{1}) << "three offers of the one upgrade left";
    // Drawing the offer also corrects a stored level that lies above the maximum.
    EXPECT_EQ(Player().ReturnItemTreeData(2)->levelupcount(), 2) << "set back to its maximum";

    // The last purchase leaves nothing to offer.
    Bought(1, 2);
    // The third level of upgrade 1 costs 20, exactly the fate given.
    SetFate(20);
    ASSERT_TRUE(Player().BuyItemTree(Upgrade(1)));
    // A purchase draws a new offer, and with nothing left to buy the old one is emptied instead of
    // being kept.
    EXPECT_TRUE(Fate().itemtreecardlist().empty());
}

TEST_F(FateShopTest, ThePaidRerollCostsOneFateAndIsRefusedBelowIt) {
    ASSERT_TRUE(Player().ItemTreeRandom(false));
    const ProtoBuf::FateData before = Fate();
    // Fate can be a fraction; 0.5 is below the price of 1, so neither the fate nor the offer may
    // change.
    SetFate(0.5f);
    EXPECT_FALSE(Player().ItemTreeRandom(true));
    EXPECT_FLOAT_EQ(Player().FateCount(), 0.5f);
    EXPECT_EQ(Fate().SerializeAsString(), before.SerializeAsString());
    // Exactly the price is enough and leaves 0.
    SetFate(1);
    EXPECT_TRUE(Player().ItemTreeRandom(true));
    EXPECT_FLOAT_EQ(Player().FateCount(), 0.f);
    EXPECT_EQ(Fate().itemtreecardlist_size(), 3);
}

TEST_F(FateShopTest, TheLevelABuyGivesIsLabelledMaxOnlyWhenItReachesTheMaximum) {
    struct Case {
        int32_t id;
        int32_t bought;  // -1: never bought
        int32_t level;
        bool last;
    };
    const Case cases[] = {
        {1, -1, 1, false}, {1, 1, 2, false}, {1, 2, 3, true}, {2, 1, 2, true}, {3, -1, 1, false},
    };
    for (const Case& c : cases) {
        // Without this the entry of an earlier case would remain, and -1 would not mean that the
        // upgrade was never bought.
        Fate().clear_itemtreelist();
        if (c.bought >= 0) Bought(c.id, c.bought);
        // Upgrade 1 has at most 3 levels: with 1 bought the next is 2 and not the last, with 2
        // bought it is 3 and the last.
        EXPECT_EQ(Player().ItemTreeNextLevel(Upgrade(c.id)), c.level) << c.id << " bought " << c.bought;
        EXPECT_EQ(Player().ItemTreeBuysLastLevel(Upgrade(c.id)), c.last) << c.id << " bought " << c.bought;
    }
}

TEST_F(FateShopTest, AnUpgradeShowsTheCardsValueAtALevel) {
    const float total = 1.f;  // the four cards' weights add up to 1
    struct Case {
        int32_t id;
        int32_t item;
        int32_t level;
        std::string text;
    };
    // An effect is shown with its sign and the sprite of its number, worth as a plain number, and
    // a draw weight as a percentage of the total with two decimals. An upgrade with two influences
    // joins both texts without a gap, as in 2.00% followed by 104.
    const Case cases[] = {
        {1, 102, 2, "+14<sprite=1>"},  // food 10 + 2 x 2
        {1, 102, 1, "+12<sprite=1>"},
        {1, 102, 0, "+10<sprite=1>"},
        {2, 103, 2, "37"},             // worth 25 + 6 x 2
        {3, 101, 1, "2.00%104"},       // weight 0.01 + 0.01 of 1, then worth 100 + 4
        {3, 101, 0, "1.00%100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemTreeValue::Text(Upgrade(c.id), Item(c.item), c.level, total), c.text) << c.id << " at " << c.level;

    // A value at or below 0 has no plus.
    ItemTreeSetting thirst = Upgrade(1);
    // Changes a copy of the setting, so the loaded table keeps its own influence for other tests.
    thirst.influence = "1:102:3:2:+1";  // water -5 + 1 a level
    EXPECT_EQ(ItemTreeValue::Text(thirst, Item(102), 2, total), "-3<sprite=2>");
    // -5 + 5 x 1 is 0, shown without a plus. Level 5 is above this upgrade's maximum of 3, so the
    // text is worked out for the level it is given and not held to the maximum.
    EXPECT_EQ(ItemTreeValue::Text(thirst, Item(102), 5, total), "0<sprite=2>");
}

}  // namespace
