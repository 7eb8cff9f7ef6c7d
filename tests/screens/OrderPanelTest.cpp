// The order board over a run of the shipped game: the way there from the yard by taps, a filled
// order paying its money with the bonus into the save, the rewards by tier, the progress, the
// rows of four and five orders, the selection when nothing or everything is done, the refresh by
// video and its limit, the daily pass taken while the board is open, the tutorial's order, and
// the picture of a board of five.
#include <fstream>
#include <string>
#include <vector>

#include "game/data/SDKManager.h"
#include "game/framework/GameSettings.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/OrderItemSingle.h"
#include "game/market/OrderNpcSingle.h"
#include "game/market/OrderPanel.h"
#include "tests/screens/MarketYardFixture.h"
#include "tests/screens/SilentTutorial.h"

namespace {

struct Line {
    int32_t id, count;
};
// The tests fill these by position, so the field order matters: {{{105, 4}}, 24} is four of card
// 105 for 24 money, with addRate 0, one star and client 5 left at their defaults.
struct Order {
    std::vector<Line> lines;
    float money = 10;
    int32_t addRate = 0, stars = 1, client = 5;
    bool complete = false;
};

// Tests write orders into the live world record with Week, fill the bag, then open the board and
// read its public fields. Week comes first because it also empties the bag, so cards added before
// it would be lost.
class OrderPanelTest : public MarketYardFixture {
protected:
    void TearDown() override {
        // The tutorial service and the settings are reached through static calls and outlive a
        // single test, so both are replaced here. The settings path is built from dir, which is
        // why this runs before the base teardown.
        GuideService::Install(nullptr);
        GameSettings::Load((dir / "defaults.json").string());
        MarketYardFixture::TearDown();
    }

    // The week's orders replaced by these; the bag emptied.
    static void Week(const std::vector<Order>& orders) {
        // This changes the record in place and sends no event, so each test calls it before it
        // opens the board.
        auto& list = *WorldRecord().mutable_orderlist();
        list.Clear();
        for (const Order& o : orders) {
            ProtoBuf::OrderData* order = list.Add();
            for (const Line& line : o.lines) {
                ProtoBuf::ItemData* need = order->add_needitemlist();
                need->set_id(line.id);
                need->set_itemcount(line.count);
            }
            order->set_money(o.money);
            order->set_addrate(o.addRate);
            order->set_startcount(o.stars);
            order->set_ordernpctype(o.client);
            order->set_iscomplete(o.complete);
        }
        RoleRecord().clear_bag();
    }
    // Sums over all the bag's entries with this id, and gives 0 when there is none.
    static int32_t Held(int32_t id) {
        int32_t held = 0;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) held += entry.id() == id ? entry.itemcount() : 0;
        return held;
    }
    // Null when no order board is open, which the tests use both to check that it opened and that
    // it closed.
    OrderPanel* Board() { return dynamic_cast<OrderPanel*>(manager.OpenedPanel(PoolType::OrderPanel)); }
    // Opens the board directly through the panel manager, without the yard, so a test needs
    // OpenMarket as well when the yard has to take part. The result may be null; callers assert on
    // it before use.
    OrderPanel* OpenBoard() {
        manager.OpenPanel<OrderPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, {});
        CloseDialogue();
        Run(0.6f);
        return Board();
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Does nothing to the popup if none is open, but still runs the frames.
    void ClosePopup() {
        if (EventHappenPanel* popup = Popup()) popup->Closed();
        Run(0.6f);
    }
    static std::vector<OrderNpcSingle*> Row(eng::Node* row) { return Views<OrderNpcSingle>(row); }
    static std::vector<OrderItemSingle*> Needed(OrderPanel* board) { return Views<OrderItemSingle>(board->orderInfoContent); }
    // The progress bar shows its fill as the height of this rectangle, from 0 to
    // OrderPanel::FullProgress.
    static float Bar(OrderPanel* board) { return board->rect_complete->Transform().SizeDelta().y; }
    static bool Selected(OrderNpcSingle* card) { return card->obj_selected->ActiveSelf(); }
    // The save file as the last frame wrote it.
    ProtoBuf::SaveData SavedOnDisk() {
        // One more frame has to run first, because the save is written by the frame and not by the
        // call that changed the record.
        engine.Step();
        ProtoBuf::SaveData saved;
        std::ifstream file(SavePath(), std::ios::binary);
        // A failed parse marks the test as failed but does not stop it, so the caller still gets a
        // message, perhaps an empty one.
        EXPECT_TRUE(saved.ParseFromIstream(&file)) << SavePath();
        return saved;
    }
    void GrantVideosAtOnce() {
        const std::string path = (dir / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Load reads it. With this setting a click on btn_ad gives its
        // reward within the click, and the test can check the result without running frames.
        std::ofstream(path) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(path);
    }
};

TEST_F(OrderPanelTest, AFilledOrderFromTheYardPaysItsMoneyWithTheBonusIntoTheSave) {
    // With the bag below, orders 0 and 2 are filled, while orders 1 and 3 need cards that the bag
    // lacks. Card 103 is held once more than needed, to show that only the needed count is taken.
    Week({{{{104, 1}, {103, 2}}, 140, 1, 3, 2}, {{{102, 8}}, 40, 2, 2, 6}, {{{105, 4}}, 24}, {{{106, 2}}, 18}});
    Role().AddItem(104, 1);
    Role().AddItem(103, 3);
    Role().AddItem(105, 4);
    const float money = Role().Money();
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    CloseDialogue();
    market->btn_order->Click();
    CloseDialogue();
    Run(0.6f);
    OrderPanel* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(SettingConstant::isSelected);
    ASSERT_EQ(board->curIndex, 0) << "the first filled order";
    // Tier 1 pays one and a half times the base: 140 becomes 210.
    EXPECT_EQ(board->txt_baochou->GetText(), "210");
    EXPECT_TRUE(board->btn_Complete->IsInteractable());
    EXPECT_TRUE(board->_npcList[0]->obj_collectOver->ActiveSelf());
    EXPECT_FALSE(board->_npcList[1]->obj_collectOver->ActiveSelf());

    board->btn_Complete->Click();
    EventHappenPanel* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_content->GetText(), "订单完成！");
    EXPECT_FLOAT_EQ(Role().Money(), money + 210);
    EXPECT_EQ(Held(104), 0);
    EXPECT_EQ(Held(103), 1);
    EXPECT_TRUE(WorldRecord().orderlist(0).iscomplete());
    EXPECT_FALSE(board->_npcList[0]->content->ActiveSelf()) << "a completed order cannot be picked again";
    // Order 1 is passed over because the bag does not fill it.
    EXPECT_EQ(board->curIndex, 2) << "the board picks the next filled order";
    // Tier 0 pays 1.2 times the base: 24 gives 28.8, cut to 28.
    EXPECT_EQ(board->txt_baochou->GetText(), "28");

    popup->btn_next->Click();
    Run(0.6f);
    board->btn_Complete->Click();
    ClosePopup();
    EXPECT_FLOAT_EQ(Role().Money(), money + 210 + 28);
    EXPECT_EQ(board->curIndex, 1) << "nothing filled: the first order not complete, with its progress";
    EXPECT_FALSE(board->btn_Complete->IsInteractable());
    // The bag fills order 0 again, with 104 once and 103 three times (one left over plus two), so
    // only the order's completed flag can stop a second payment.
    Role().AddItem(104, 1);
    Role().AddItem(103, 2);
    // The card's content is hidden once its order is complete, so the selection is sent as an
    // event instead of a tap.
    EventCenter::Call(EventDef::OrderSelect, eng::Args{0});
    EXPECT_EQ(board->curIndex, 0) << "selecting does not look at completion";
    // Called directly, so that the check inside Complete is tested and not just the state of the
    // button.
    board->Complete();
    EXPECT_EQ(Popup(), nullptr) << "a completed order pays once";
    EXPECT_EQ(Held(104), 1);

    const ProtoBuf::SaveData saved = SavedOnDisk();
    EXPECT_TRUE(saved.worldmodel().orderlist(0).iscomplete());
    EXPECT_TRUE(saved.worldmodel().orderlist(2).iscomplete());
    EXPECT_FALSE(saved.worldmodel().orderlist(1).iscomplete());
    // 238 is the sum of both payments, 210 and 28.
    EXPECT_FLOAT_EQ(saved.rolemodel().role().money(), money + 238);
    // The board has four orders, at positions 0 to 3.
    EventCenter::Call(EventDef::OrderSelect, eng::Args{9});
    EXPECT_EQ(board->curIndex, 0) << "a position off the board selects nothing";

    board->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    // The same panel as before: the yard stayed open under the board.
    ASSERT_EQ(Market(), market);
}

TEST_F(OrderPanelTest, TheRewardIsTheBaseMoneyTimesTheTiersBonusTruncated) {
    // The orders need no cards, so only money and tier vary. Tiers 0, 1 and 2 multiply by 1.2, 1.5
    // and 2; 7 at tier 0 gives 8.4, shown as 8. Tier 3 has no bonus, and the reward is 0.
    Week({{{}, 10, 0}, {{}, 10, 1}, {{}, 10, 2}, {{}, 7, 0}, {{}, 10, 3}});
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const char* rewards[] = {"12", "15", "20", "8", "0"};
    for (size_t i = 0; i < std::size(rewards); ++i) {
        SCOPED_TRACE(i);
        board->_npcList[i]->btn_select->Click();
        EXPECT_EQ(board->curIndex, static_cast<int32_t>(i));
        EXPECT_EQ(board->txt_baochou->GetText(), rewards[i]);
        // Selecting a card must also clear the mark on the one before, so every card is checked
        // after each tap.
        for (size_t j = 0; j < board->_npcList.size(); ++j) {
            EXPECT_EQ(Selected(board->_npcList[j]), j == i) << j;
        }
    }
}

TEST_F(OrderPanelTest, TheProgressCountsEachLineUpToItsNeedAndOnlyAFullBarCompletes) {
    Week({{{{103, 3}, {106, 2}}}, {{{109, 2}}}, {{{107, 1}}}, {{{108, 4}}}});
    Role().AddItem(103, 1);
    Role().AddItem(106, 5);
    Role().AddItem(108, 4);
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // The tap is needed because order 3 is filled, and the board prefers a filled order when it
    // picks one itself.
    board->_npcList[0]->btn_select->Click();
    // The need is 3 + 2 = 5. Card 103 counts 1 and card 106 counts 2 of its 5, which makes 3 of 5.
    // Without the limit per line the sum would be 6, and the surplus of one card would hide the
    // lack of another.
    EXPECT_FLOAT_EQ(Bar(board), 3.f / 5 * OrderPanel::FullProgress);
    EXPECT_FALSE(board->btn_Complete->IsInteractable());
    const std::vector<OrderItemSingle*> needed = Needed(board);
    ASSERT_EQ(needed.size(), 2u);
    EXPECT_EQ(needed[0]->txt_count->GetText(), "1/3");
    // The label shows the held count without the limit that the bar applies.
    EXPECT_EQ(needed[1]->txt_count->GetText(), "5/2");
    EXPECT_TRUE(needed[0]->img_class->GetNode()->ActiveSelf());
    EXPECT_TRUE(needed[0]->img_class->HasSprite()) << "the R card's class badge";

    // The click tries the disabled button, and the direct call then reaches Complete without it;
    // neither may pay or take cards.
    board->btn_Complete->Click();
    board->Complete();
    EXPECT_EQ(Popup(), nullptr) << "an order the bag does not fill pays nothing";
    EXPECT_EQ(Held(103), 1);

    board->_npcList[3]->btn_select->Click();
    EXPECT_FLOAT_EQ(Bar(board), OrderPanel::FullProgress);
    EXPECT_TRUE(board->btn_Complete->IsInteractable());
    board->_npcList[1]->btn_select->Click();
    EXPECT_FLOAT_EQ(Bar(board), 0);
    // The item views are fetched again, since the list taken earlier belongs to the previous
    // selection.
    EXPECT_EQ(Needed(board).front()->txt_count->GetText(), "0/2");
}

TEST_F(OrderPanelTest, FiveOrdersFillTheFirstRowWithThreeAndHideTheDailyPassBox) {
    struct Case {
        size_t orders, first, second;
        bool box;
        float spacing;
    };
    for (const Case& c : {Case{5, 3, 2, false, OrderPanel::FullBoardSpacing}, Case{4, 2, 2, true, OrderPanel::ShortBoardSpacing}}) {
        SCOPED_TRACE(c.orders);
        Week(std::vector<Order>(c.orders, Order{{{102, 1}}}));
        OrderPanel* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Row(board->orderContent1).size(), c.first);
        EXPECT_EQ(Row(board->orderContent2).size(), c.second);
        EXPECT_EQ(board->obj_unlockHappyPlay->ActiveSelf(), c.box);
        EXPECT_FLOAT_EQ(board->orderContent1Group->spacing, c.spacing);
        EXPECT_EQ(board->_npcList.size(), c.orders);
        // The board is closed and frames run before the next round, so that Week does not replace
        // the orders under an open board.
        board->Closed();
        Run(0.6f);
    }
}

TEST_F(OrderPanelTest, WithEveryOrderCompleteNothingIsSelectedAndTheStarsFollowTheOrder) {
    // The last three values of each order are its stars, its client and the completed flag.
    Week({{{{102, 1}}, 10, 0, 6, 5, true}, {{{105, 1}}, 10, 0, 4, 6, true}, {{{108, 1}}, 10, 0, 2, 7, true},
          {{{108, 1}}, 10, 0, 1, 8, true}});
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->curOrder, nullptr);
    EXPECT_EQ(board->txt_baochou->GetText(), "");
    EXPECT_FALSE(board->btn_Complete->IsInteractable());
    EXPECT_TRUE(Needed(board).empty());
    const int32_t stars[] = {6, 4, 2, 1};
    // Rows with more stars are packed closer: six stars use -22, four use -18, and one or two need
    // no overlap.
    const float spacings[] = {-22, -18, 0, 0};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        OrderNpcSingle* card = board->_npcList[i];
        EXPECT_FALSE(card->content->ActiveSelf());
        int32_t shown = 0;
        // ActiveSelf is a bool, so the sum counts the stars that are switched on.
        for (eng::Node* star : card->starList) shown += star->ActiveSelf();
        EXPECT_EQ(shown, stars[i]);
        EXPECT_FLOAT_EQ(card->starContent->spacing, spacings[i]);
        EXPECT_TRUE(card->img_npc->HasSprite());
    }
}

TEST_F(OrderPanelTest, AVideoReplacesTheWeeksOrdersWhileTheWeekHasARefreshLeft) {
    GrantVideosAtOnce();
    // The amounts from 11 to 14 serve as marks: while order 0 still pays 11, the list has not been
    // redrawn.
    Week({{{{102, 1}}, 11}, {{{102, 1}}, 12}, {{{102, 1}}, 13}, {{{102, 1}}, 14}});
    WorldRecord().set_thisweekcanrefreashordertimes(0);
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->txt_refreashTimes->GetText(), "本周可刷新：0次");
    board->btn_ad->Click();
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"本周可刷新次数不足！！下周再来吧！"});
    EXPECT_FLOAT_EQ(WorldRecord().orderlist(0).money(), 11) << "nothing changes";

    WorldRecord().set_thisweekcanrefreashordertimes(1);
    // A refresh is left now, so only the reward's type can keep the board from using it.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    EXPECT_FLOAT_EQ(WorldRecord().orderlist(0).money(), 11) << "another video's reward";
    board->btn_ad->Click();
    EXPECT_EQ(WorldRecord().thisweekcanrefreashordertimes(), 0);
    EXPECT_NE(WorldRecord().orderlist(0).money(), 11);
    EXPECT_EQ(board->txt_refreashTimes->GetText(), "本周可刷新：0次");
    ASSERT_EQ(board->_npcList.size(), static_cast<size_t>(WorldRecord().orderlist_size()));
    // The card points at the message inside the world record, not at a copy, so after a refresh it
    // has to be bound to the new order.
    EXPECT_EQ(board->_npcList[0]->order, WorldRecord().mutable_orderlist(0));
}

TEST_F(OrderPanelTest, TheDailyPassTakenWhileTheBoardIsOpenRedrawsTheOrdersOnceAndShowsFive) {
    // Four orders, the size of a board without the daily pass; the redraw has to bring the fifth.
    Week(std::vector<Order>(4, Order{{{102, 1}}}));
    WorldRecord().set_thisweekcanrefreashordertimes(2);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // The flag is set before the event, so that whoever handles the event already finds the pass
    // bought.
    DataManager::GetPlayerModel()->set_isbuyhappycard(true);
    EventCenter::Call(EventDef::GetHappyCard, eng::Args{});
    Run(0.1f);
    // The yard and the board are both open when the event comes. A redraw by each would use both
    // refreshes and leave 0.
    EXPECT_EQ(WorldRecord().thisweekcanrefreashordertimes(), 1) << "one redraw, by the yard";
    ASSERT_EQ(WorldRecord().orderlist_size(), 5);
    EXPECT_EQ(board->_npcList.size(), 5u);
    EXPECT_FALSE(board->obj_unlockHappyPlay->ActiveSelf());
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(board->_npcList[static_cast<size_t>(i)]->order, WorldRecord().mutable_orderlist(i));
}

TEST_F(OrderPanelTest, TheTutorialsOrderPaysSixAndTakesNoCardThenTheRealBoardFollows) {
    FinishTutorial(false);
    Week(std::vector<Order>(4, Order{{{102, 1}}}));
    // Three of one card are the whole bag. The tutorial's order must leave them alone, and its 1/1
    // label cannot come from counting them.
    Role().AddItem(114, 3);
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->isNewGuide) << "without a tutorial to finish its step, no free order";
    EXPECT_EQ(board->_npcList.size(), 4u);
    board->Closed();
    Run(0.6f);

    // The first half ran with no tutorial service; installing one is what makes the reopened board
    // offer the free order.
    GuideService::Install(std::make_unique<SilentTutorial>());
    const float money = Role().Money();
    board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isNewGuide);
    ASSERT_EQ(board->_npcList.size(), 1u);
    // The tutorial's order is a member of the board and not an entry of the world record, so
    // completing it cannot mark one of the week's orders.
    EXPECT_EQ(board->curOrder, &board->guideOrder);
    EXPECT_EQ(board->txt_baochou->GetText(), "6");
    EXPECT_FLOAT_EQ(Bar(board), OrderPanel::FullProgress);
    EXPECT_TRUE(board->btn_Complete->IsInteractable());
    const std::vector<OrderItemSingle*> needed = Needed(board);
    ASSERT_EQ(needed.size(), 1u);
    EXPECT_EQ(needed[0]->txt_count->GetText(), "1/1");
    EXPECT_FALSE(needed[0]->img_class->GetNode()->ActiveSelf());

    board->btn_Complete->Click();
    EXPECT_FLOAT_EQ(Role().Money(), money + 6);
    EXPECT_EQ(Held(114), 3);
    EXPECT_FALSE(board->isNewGuide);
    // The switch to the week's orders happens within the click, with no frames run in between.
    EXPECT_EQ(board->_npcList.size(), 4u) << "the week's orders";
    for (const ProtoBuf::OrderData& order : WorldRecord().orderlist()) EXPECT_FALSE(order.iscomplete());
}

TEST_F(OrderPanelTest, ABoardOfFiveWithAFilledOrderSelected) {
    // The pass is set before the board opens, to match a board of five orders.
    DataManager::GetPlayerModel()->set_isbuyhappycard(true);
    // The orders differ in number of lines, tier, stars and client, so that one picture covers
    // many forms of the card. Only the first is filled by the bag below.
    Week({{{{104, 1}, {103, 2}, {102, 4}}, 140, 2, 6, 0}, {{{110, 2}}, 90, 1, 4, 1}, {{{106, 4}}, 60, 0, 3, 2},
          {{{105, 8}}, 52, 0, 2, 3}, {{{112, 1}}, 40, 1, 1, 10}});
    Role().AddItem(104, 1);
    Role().AddItem(103, 2);
    Role().AddItem(102, 4);
    OrderPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    board->_npcList[0]->btn_select->Click();
    screentest::ExpectTextsFit(board->GetNode());
    // This checks only that a picture was rendered; its content is not compared here.
    EXPECT_GT(screentest::RenderAndKeep(*engine, "order_board.png").w, 0);
}

}  // namespace
