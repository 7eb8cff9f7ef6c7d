// The paid draw: the pick by the draw weights, its sanity and fate, the cheat and the perks.
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/WorldHiddenValue.h"
#include "game/model/CardDraw.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"
#include "tests/data/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Items by weight: 101 SSR 0.1, 102 A 0.3, 103 R 0.2, 104 SR 0.4 (shares 0.1, 0.4, 0.6, 1.0).
// Draw price 30; without an SSR card 30 % to lose 1 sanity per card; with one 50 % to gain 5
// per SSR card; the cheat 50 % at level 4 for the fraudster (job 1004).
class CardDrawTest : public DataFixture {
protected:
    // The table of picks also calls this by hand between its cases, so it has to rebuild the whole
    // state each time: tables, save, sanity and money.
    void SetUp() override {
        DataFixture::SetUp();
        WriteTable("RoleHiddenValueSetting", R"([
            {"id":"928","hiddenValue":"5"},{"id":"929","hiddenValue":"-1"},{"id":"941","hiddenValue":"0.5"},
            {"id":"942","hiddenValue":"0.3"},{"id":"943","hiddenValue":"0.5"},{"id":"944","hiddenValue":"4"},
            {"id":"948","hiddenValue":"30"},{"id":"951","hiddenValue":"0"}])");
        WriteTable("WorldHiddenValueSetting", R"([{"id":"719","hiddenValue":"0"}])");
        WriteTable("ItemSetting", R"([
            {"id":"101","itemType":"1","classis":"SSR","classisId":"1","worth":"300","drawProba":"0.1"},
            {"id":"102","itemType":"2","classis":"A","classisId":"4","worth":"30","drawProba":"0.3","effect":"1:+20"},
            {"id":"103","itemType":"2","classis":"R","classisId":"3","worth":"54","drawProba":"0.2","effect":"1:+30"},
            {"id":"104","itemType":"2","classis":"SR","classisId":"2","worth":"90","drawProba":"0.4","effect":"1:+45"}])");
        WriteTable("HaxSetting", R"([
            {"id":"1","type":"-1","statusReward":"0:948:0:+10","itemReward":"102:2|-1:50|-4:1","continueTime":"7"},
            {"id":"2","type":"-1","itemReward":"-5:0","continueTime":"-1"}])");
        std::filesystem::remove_all(dir / "Archives");  // each case starts from a new save
        ASSERT_TRUE(Data().InitialData());
        Role().set_isnew(false);
        // Sanity starts at 50 so that a gain and a loss both show.
        Role().mutable_san()->set_value(50.f);
        Role().set_money(100);
        PanelManager::Instance().RecordOpenRequests(true);
    }
    // Seeding again replaces the scripted source, so draws left over from one case do not reach
    // the next.
    void TearDown() override {
        PanelManager::Instance().RecordOpenRequests(false);
        GameRandom::SetSeed(1);
        DataFixture::TearDown();
    }

    ProtoBuf::RoleData& Role() { return *Data().saveData()->mutable_rolemodel()->mutable_role(); }
    static float& Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
    // The values are handed out in the order the code draws them, so a script has to follow that
    // order: the cheat if there is one, the cards, then sanity.
    static void Script(std::deque<float> values) { GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values))); }
    int32_t Held(int32_t id) {
        int32_t count = 0;
        for (const ProtoBuf::ItemData& entry : Role().bag())
            if (entry.id() == id) count += entry.itemcount();
        return count;
    }
};

TEST_F(CardDrawTest, TheNormalPickWalksTheSharesAndBringsSanityAndFate) {
    struct Case {
        const char* what;
        int32_t count;
        std::deque<float> draws;  // one per card, then the sanity draw
        bool withoutR;
        std::vector<int32_t> cards;
        float sanity;
        float fate;
    };
    // A draw equal to the end of a share still belongs to it: 0.1 picks 101 and 0.4 picks 102.
    // Without R the weights 0.1, 0.3 and 0.4 add up to 0.8, the shares become 0.125, 0.5 and 1.0,
    // and 0.55 moves from 103 to 104. In the ten-draw the two SSR cards give 2 x 5 sanity, from 50
    // to 60, and 2 x 0.5 fate.
    const std::vector<Case> cases = {
        {"an SSR card, and the 50 % gain", 1, {0.05f, 0.5f}, false, {101}, 55.f, 0.5f},
        {"an SSR card without the gain", 1, {0.1f, 0.6f}, false, {101}, 50.f, 0.5f},
        {"no SSR card, and the 30 % loss", 1, {0.4f, 0.3f}, false, {102}, 49.f, 0.f},
        {"a draw within the third share picks the third card", 1, {0.55f, 0.9f}, false, {103}, 50.f, 0.f},
        {"with R left out the shares are of the rest", 1, {0.55f, 0.9f}, true, {104}, 50.f, 0.f},
        {"a draw beyond the shares deals the last card with a weight", 1, {1.5f, 0.9f}, false, {104}, 50.f, 0.f},
        {"two SSR cards in ten: twice the gain and a whole fate", 10,
         {0.05f, 0.05f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f}, false,
         {101, 101, 102, 102, 102, 102, 102, 102, 102, 102}, 60.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh save, because bag, sanity and fate from the case before would
        // add to the expected numbers.
        TearDown();
        SetUp();
        // Set after SetUp, which loads the hidden values from the tables again.
        DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::DisappearR] = c.withoutR ? 1.f : 0.f;
        // The script also has to come after the TearDown above, whose seeding would replace it.
        Script(c.draws);
        const CardDraw::Result result = CardDraw::Draw(c.count);
        // Fate is read from the player model, not from the role, after PayFate has been given the
        // result of the draw.
        CardDraw::PayFate(result);
        EXPECT_EQ(result.cardList, c.cards);
        EXPECT_FLOAT_EQ(Role().san().value(), c.sanity);
        EXPECT_FLOAT_EQ(Data().saveData()->playermodel().fatecount(), c.fate);
        // Checks the first card's count in the bag against the list, so ten cards with two of 101
        // must leave two of 101 held.
        EXPECT_EQ(Held(c.cards.front()), static_cast<int32_t>(std::count(c.cards.begin(), c.cards.end(), c.cards.front())));
    }
}

// Ten cards without an SSR cost 10 x 1 sanity, exactly the 10 that is left. The eleventh draw,
// 0.1, is within the 30 % and lets the loss happen.
TEST_F(CardDrawTest, ALossThatWouldEmptySanitySetsItToZeroWithoutEndingTheRun) {
    Role().mutable_san()->set_value(10.f);
    Script({0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.1f});
    // Asked before the draw, while sanity is still 10; afterwards there would be nothing left to
    // warn of.
    EXPECT_TRUE(CardDraw::WarnsOfSanity(10));
    const CardDraw::Result result = CardDraw::Draw(10);
    EXPECT_EQ(Role().san().value(), 0.f);
    // The result reports no change here although sanity fell from 10 to 0.
    EXPECT_EQ(result.sanChangeValue, 0);
    EXPECT_FALSE(Data().IsRunEnded()) << "the home screen finds sanity at 0 and opens the ending";
}

TEST_F(CardDrawTest, TheFraudstersCheatDealsTenOfOneCardOfTheGradesItsLevelKeeps) {
    Role().mutable_curjob()->set_jobid(1004);
    // 0.5 is just within the 50 % chance. The cheat makes a single pick and deals it ten times, so
    // three values are enough where a normal ten-draw without a cheat roll takes eleven.
    Script({0.5f, 0.0f, 0.9f});  // the cheat happens; the pick; no sanity loss
    const CardDraw::Result result = CardDraw::Draw(10);
    EXPECT_TRUE(result.isCheatSuceess);
    EXPECT_EQ(result.cardList, std::vector<int32_t>(10, 104)) << "level 4 keeps only the SR cards";
    EXPECT_EQ(Held(104), 10);
    // No SSR card was dealt, so there is no fate to pay.
    EXPECT_EQ(result.fateCount, 0.f);
    // 0.6 misses the cheat, then ten picks of 0.0 each give 101, and 0.9 is above the 50 % for the
    // sanity gain: twelve values in all.
    Script({0.6f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.9f});  // no cheat: a normal ten-draw
    EXPECT_FALSE(CardDraw::Draw(10).isCheatSuceess);
}

TEST_F(CardDrawTest, TheTenDrawUsesTheFreeMarkAndMayEarnTheNext) {
    EXPECT_EQ(CardDraw::Cost(1), 30);
    EXPECT_EQ(CardDraw::Cost(10), 300);
    Role().set_isnexttendrawfree(true);
    EXPECT_EQ(CardDraw::Cost(10), 0);
    // The chance to earn a free ten-draw is off unless this value is set.
    Value(RoleHiddenValue::IsCanBaiPiao) = 1.f;
    // Ten picks of 102, then 0.9 for no sanity loss; the last value, 0.1, is left for Finish to
    // roll the next free draw.
    Script({0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.9f, 0.1f});
    const CardDraw::Result result = CardDraw::Draw(10);
    // The mark has to be cleared before Finish runs, since Finish may set the same mark for the
    // next ten-draw.
    EXPECT_FALSE(Role().isnexttendrawfree()) << "the draw uses the free mark up";
    CardDraw::Finish(result);
    EXPECT_TRUE(Role().isnexttendrawfree()) << "a draw of 0.1 earns the next";
    // The total counts cards, so it rises by 10, while the day's counter counts ten-draws and
    // rises by 1.
    EXPECT_EQ(Role().totaldrawcardtime(), 10);
    EXPECT_EQ(Role().perdaytendrawtimes(), 1);
}

TEST_F(CardDrawTest, ChoosingABlessingPaysItHoldsItAndDropsTheOtherOffers) {
    for (const int32_t id : {1, 2}) Role().add_haxchooselist()->set_haxid(id);
    Role().add_bag()->set_id(101);
    // Three SSR cards are put in beforehand so that blessing 2 has something to spare.
    Role().mutable_bag(0)->set_itemcount(3);
    EXPECT_FALSE(SpecialEventManager::Instance().ChooseHax(3)) << "no offer holds it";

    ASSERT_TRUE(SpecialEventManager::Instance().ChooseHax(1));
    EXPECT_EQ(Held(102), 2);
    EXPECT_EQ(Role().money(), 150);
    EXPECT_EQ(Role().revivecount(), 1);
    EXPECT_EQ(Value(RoleHiddenValue::DrawCardCost), 40.f);
    // Stops the test here if no blessing is held, because the next line reads the first entry.
    ASSERT_EQ(Role().haxstatuslist_size(), 1);
    EXPECT_EQ(Role().haxstatuslist(0).haxremaintime(), 7);
    // Offer 2 goes together with the chosen offer 1, which is why it is added again below.
    EXPECT_EQ(Role().haxchooselist_size(), 0);

    Role().add_haxchooselist()->set_haxid(2);
    ASSERT_TRUE(SpecialEventManager::Instance().ChooseHax(2));
    // The two cards of 102 paid by blessing 1 are grade A, so blessing 2 takes them away.
    ASSERT_EQ(Role().bag_size(), 1) << "the bag keeps only its SSR cards";
    EXPECT_EQ(Role().bag(0).id(), 101);
    EXPECT_EQ(Role().bag(0).itemcount(), 3);
}

}  // namespace
