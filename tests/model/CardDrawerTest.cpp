// The card draw's picks: the shares of the shipped weights, the cheat's pools, the pool without
// the R cards, and the pick of a walk that reaches no card.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/GameRandom.h"
#include "game/data/setting/ItemSetting.h"
#include "game/model/CardDrawer.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/data/ShippedSaveFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

// Runs on the shipped tables instead of tables written by the test, so the numbers expected below,
// such as 15 cards, a price of 30 and a loss of 1 a card, have to follow those tables when they
// change.
class ShippedDrawTest : public ShippedSaveFixture {
protected:
    void SetUp() override {
        ShippedSaveFixture::SetUp();
        Restart();
    }
    // Gathers the grades into a set, so the order and number of the cards do not matter; an item
    // without a grade shows up as an empty string.
    static std::set<std::string> Grades(const std::vector<const ItemProxy*>& pool) {
        std::set<std::string> grades;
        for (const ItemProxy* item : pool) grades.insert(item->config->classis.value_or(""));
        return grades;
    }
    static float& Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
};

using PickTest = ModelFixture;

}  // namespace

TEST_F(ShippedDrawTest, TwentyThousandSingleDrawsFollowTheShippedWeights) {
    // A fixed seed makes the 20000 draws the same on each run. The spread of a share is at most
    // about 0.0035 at this count, so the tolerance of 0.015 leaves ample room.
    GameRandom::SetSeed(20240611);
    const std::vector<const ItemProxy*> pool = CardDrawer::NormalPool();
    const float total = CardDrawer::TotalWeight(pool);
    ASSERT_EQ(pool.size(), 15u);
    constexpr int kDraws = 20000;
    std::map<int32_t, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[CardDrawer::Pick(pool, total)->id];
    // Walks the pool and not the drawn cards, so a card that never came up is compared too, with a
    // count of 0.
    for (const ItemProxy* item : pool)
        EXPECT_NEAR(drawn[item->id] / static_cast<double>(kDraws), item->DrawProba() / total, 0.015) << item->id;
}

TEST_F(ShippedDrawTest, TheHomeScreensPriceAndSanityWarningFollowTheDrawPriceAndTheLoss) {
    DataManager::Instance().NewGame(1001, {}, 0);
    ProtoBuf::RoleData& role = *DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role();
    EXPECT_EQ(CardDrawer::Cost(1), 30);
    EXPECT_EQ(CardDrawer::Cost(10), 300);
    role.set_isnexttendrawfree(true);
    EXPECT_EQ(CardDrawer::Cost(10), 0);
    EXPECT_EQ(CardDrawer::Cost(1), 30) << "only a ten-draw is free";
    role.mutable_san()->set_value(10.f);  // the shipped loss is 1 a card
    // The warning comes when the possible loss reaches the sanity left, not only when it exceeds
    // it: 10 cards at sanity 10 warn, 1 card leaves 9 and does not, and 1 card at sanity 1 warns
    // again.
    EXPECT_TRUE(CardDrawer::WarnsOfSanity(10));
    EXPECT_FALSE(CardDrawer::WarnsOfSanity(1));
    role.mutable_san()->set_value(1.f);
    EXPECT_TRUE(CardDrawer::WarnsOfSanity(1));
}

TEST_F(ShippedDrawTest, TheCheatLeavesOutTheLowestGradesByItsLevel) {
    struct Case {
        float cheatCount;
        std::set<std::string> grades;
    };
    // Level 0 drops only SSR, and each level up to 4 drops one more grade from the bottom: C, B,
    // A, then R. A value that is none of these levels, such as 7 or 0.5, filters nothing, so even
    // SSR stays in.
    const std::vector<Case> cases = {
        {0, {"SR", "R", "A", "B", "C"}},
        {1, {"SR", "R", "A", "B"}},
        {2, {"SR", "R", "A"}},
        {3, {"SR", "R"}},
        {4, {"SR"}},
        {7, {"SSR", "SR", "R", "A", "B", "C"}},
        {0.5f, {"SSR", "SR", "R", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        Value(RoleHiddenValue::CheatCount) = c.cheatCount;
        EXPECT_EQ(Grades(CardDrawer::CheatPool()), c.grades) << c.cheatCount;
    }
    // The cheat ignores the missing R cards; the normal pick has none of them.
    DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::DisappearR] = 1;
    // Level 3 is the highest that still keeps R, so its pool shows whether the missing R cards are
    // ignored.
    Value(RoleHiddenValue::CheatCount) = 3;
    EXPECT_EQ(Grades(CardDrawer::CheatPool()), (std::set<std::string>{"SR", "R"}));
    EXPECT_EQ(Grades(CardDrawer::NormalPool()), (std::set<std::string>{"SSR", "SR", "A", "B", "C"}));
}

TEST_F(ShippedDrawTest, TheTenthTenDrawOfADayEarnsItsAchievementAndTheNightStartsTheCountAgain) {
    // Gives -1 when the save has no entry, so a missing achievement cannot pass for one with a
    // count of 0.
    const auto count = [this](int32_t id) {
        for (const auto& entry : Player().achievelist())
            if (entry.settingid() == id) return entry.count();
        return -1;
    };
    ProtoBuf::RoleData& role = *Save().mutable_rolemodel()->mutable_role();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(count(1003), 0) << "after " << i << " ten-draws";
        // The draw is counted before the achievements are checked, so that on the tenth pass the
        // check finds 10 and not 9.
        CardDrawer::CountDraw(CardDrawer::TenDraw);
        CardDrawer::DrawAchievements(CardDrawer::TenDraw, 0);
    }
    EXPECT_EQ(count(1003), 1);
    EXPECT_EQ(role.perdaytendrawtimes(), 10);
    CardDrawer::CountDraw(1);
    EXPECT_EQ(role.perdayonedrawtimes(), 1);
    // Recovery sets both of the day's counters back, for single draws as well as ten-draws.
    DataManager::RoleProxy->Recovery();
    EXPECT_EQ(role.perdaytendrawtimes(), 0);
    EXPECT_EQ(role.perdayonedrawtimes(), 0);
}

TEST_F(PickTest, AWalkThatReachesNoCardGivesTheLastCardWithWeight) {
    Install();
    // Weights 0.01, 0.2, 0.3 and 0.49 in table order (101, 102, 103, 114).
    std::vector<const ItemProxy*> pool = CardDrawer::NormalPool();
    // One value for each pick. With a total of 1, 0.3 lies past 0.01 and 0.21 but within 0.51, so
    // it gives 103; with a total of 2, a draw of 1 lies beyond all the weights.
    GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::deque<float>{0.f, 0.3f, 1.f, 1.f, 1.f, 0.5f}));
    EXPECT_EQ(CardDrawer::Pick(pool, 1.f)->id, 101);
    EXPECT_EQ(CardDrawer::Pick(pool, 1.f)->id, 103);
    EXPECT_EQ(CardDrawer::Pick(pool, 2.f)->id, 114) << "a total the weights do not reach";
    // drawProba is a change added to the table's weight, so -0.49 brings 114 to 0. The pool holds
    // pointers to the items and sees this without being built again.
    Item(114).drawProba = -0.49f;
    EXPECT_EQ(CardDrawer::Pick(pool, 2.f)->id, 103) << "the last card that has a weight";
    // The changes of these three are still 0 when DrawProba is read, so each weight is cancelled
    // exactly.
    for (int32_t id : {101, 102, 103}) Item(id).drawProba = -Item(id).DrawProba();
    EXPECT_EQ(CardDrawer::Pick(pool, CardDrawer::TotalWeight(pool)), nullptr) << "no card has a weight";
    EXPECT_EQ(CardDrawer::Pick({}, 0.f), nullptr);
}
