// The blessing choice: a pending offer taken pays its rewards and is held; the others go.
#include "game/data/DataManager.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Blessing 1 gives two cards of 102, 50 money and a revival, and raises the draw price 948
// (30) by 10 for 7 days; blessing 2 empties the bag but for its SSR cards, for the whole run.
class BlessingChoiceTest : public DataFixture {
protected:
    // The tables are written before InitialData loads them, and the run starts at 100 money, so
    // blessing 1 has to bring it to 150.
    void SetUp() override {
        DataFixture::SetUp();
        WriteTable("RoleHiddenValueSetting", R"([{"id":"948","hiddenValue":"30"}])");
        WriteTable("ItemSetting", R"([
            {"id":"101","itemType":"1","classis":"SSR","classisId":"1","worth":"300"},
            {"id":"102","itemType":"2","classis":"A","classisId":"4","worth":"30","effect":"1:+20"}])");
        // In itemReward a positive key is an item id paid by its count, while the negative keys
        // stand for other rewards: -1 is money, -4 a revival, and -5 empties the bag.
        WriteTable("HaxSetting", R"([
            {"id":"1","type":"-1","statusReward":"0:948:0:+10","itemReward":"102:2|-1:50|-4:1","continueTime":"7"},
            {"id":"2","type":"-1","itemReward":"-5:0","continueTime":"-1"}])");
        ASSERT_TRUE(Data().InitialData());
        Role().set_isnew(false);
        Role().set_money(100);
        PanelManager::Instance().RecordOpenRequests(true);
    }
    // PanelManager is shared by the whole process, so recording left on here would carry over into
    // tests that run later.
    void TearDown() override {
        PanelManager::Instance().RecordOpenRequests(false);
        DataFixture::TearDown();
    }

    ProtoBuf::RoleData& Role() { return *Data().saveData()->mutable_rolemodel()->mutable_role(); }
    static float& Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
    // Adds up every bag entry with the id, so a card spread over several entries is still counted
    // in full; 0 when none is held.
    int32_t Held(int32_t id) {
        int32_t count = 0;
        for (const ProtoBuf::ItemData& entry : Role().bag())
            if (entry.id() == id) count += entry.itemcount();
        return count;
    }
};

TEST_F(BlessingChoiceTest, ChoosingABlessingPaysItHoldsItAndDropsTheOtherOffers) {
    for (const int32_t id : {1, 2}) Role().add_haxchooselist()->set_haxid(id);
    Role().add_bag()->set_id(101);
    Role().mutable_bag(0)->set_itemcount(3);
    EXPECT_FALSE(SpecialEventManager::Instance().ChooseHax(3)) << "no offer holds it";

    ASSERT_TRUE(SpecialEventManager::Instance().ChooseHax(1));
    EXPECT_EQ(Held(102), 2);
    EXPECT_EQ(Role().money(), 150);
    EXPECT_EQ(Role().revivecount(), 1);
    // The price is 30 from the table plus the blessing's 10.
    EXPECT_EQ(Value(RoleHiddenValue::DrawCardCost), 40.f);
    ASSERT_EQ(Role().haxstatuslist_size(), 1);
    EXPECT_EQ(Role().haxstatuslist(0).haxremaintime(), 7);
    EXPECT_EQ(Role().haxchooselist_size(), 0);

    // The first choice removed both offers, so blessing 2 has to be offered again before it can be
    // taken.
    Role().add_haxchooselist()->set_haxid(2);
    ASSERT_TRUE(SpecialEventManager::Instance().ChooseHax(2));
    // The bag held three of 101 and the two of 102 that blessing 1 paid; only the SSR entry may
    // survive, with its count untouched.
    ASSERT_EQ(Role().bag_size(), 1) << "the bag keeps only its SSR cards";
    EXPECT_EQ(Role().bag(0).id(), 101);
    EXPECT_EQ(Role().bag(0).itemcount(), 3);
}

}  // namespace
