// The card exchange over a run of the shipped game: laying four cards from the yard by taps, a
// trader arriving by the table's score and the deal swapping the cards in the bag, sending a
// trader away (another comes, or an infection ends the visit), the prayer, and the picture of
// the screen with a trader's offer.
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/setting/SwitchNPCSetting.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/ChooseCardSingle.h"
#include "game/market/SwitchCardPanel.h"
#include "game/market/SwitchItemSingle.h"
#include "game/market/TempDataManager.h"
#include "game/model/DymanicProxy.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// The bag starts with 3, 2 and 1 of these, six cards of three kinds: enough to lay four and still
// have cards over to test a fifth.
constexpr int32_t kBurger = 104, kSedative = 110, kBread = 103;

// Starts each test with a known bag and no chance of infection, so that the counts after a deal
// can be worked out whichever trader comes.
class SwitchCardPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        auto& bag = *RoleRecord().mutable_bag();
        bag.Clear();
        for (const auto& [id, count] : {std::pair{kBurger, 3}, {kSedative, 2}, {kBread, 1}}) Role().AddItem(id, count);
        SetInfectedRate(0.f);
    }
    // The tests count on no infection at 0 and on a certain one at 1, which takes chance out of
    // how a visit ends.
    static void SetInfectedRate(float rate) { DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::InfectedRate] = rate; }
    SwitchCardPanel* Exchange() { return dynamic_cast<SwitchCardPanel*>(manager.OpenedPanel(PoolType::SwitchCardPanel)); }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // The popups' texts, read and closed in order.
    std::vector<std::string> ClosePopups() {
        std::vector<std::string> texts;
        // The open popup is looked up afresh on each turn, since closing one may bring up the
        // next. The time run after the click lets the closed one go before the next look.
        while (EventHappenPanel* popup = Popup()) {
            texts.push_back(popup->txt_content->GetText());
            popup->btn_next->Click();
            Run(0.6f);
        }
        return texts;
    }
    // The exchange opened from the yard by its button.
    SwitchCardPanel* OpenFromYard() {
        MarketPanel* market = OpenMarket();
        if (!market) return nullptr;
        // A dialogue that is open in the yard is closed first, so that the exchange is opened from
        // the yard alone.
        if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
        Run(0.6f);
        market->btn_changeCard->Click();
        Run(0.6f);
        return Exchange();
    }
    // The panel has one bag card for each kind and not for each piece, so an id is enough to find
    // it. Null when the bag shows no such kind; callers ask only for kinds they know to be there.
    static ChooseCardSingle* BagCard(SwitchCardPanel* exchange, int32_t id) {
        for (ChooseCardSingle* card : exchange->tempBag)
            if (card->cardItem->id == id) return card;
        return nullptr;
    }
    // Four cards laid (two burgers, a sedative, the bread) and a trader brought to the table.
    void LayAndConfirm(SwitchCardPanel* exchange) {
        // The card is looked up again for every tap, so no pointer is held across a change of the
        // bag's cards.
        for (const int32_t id : {kBurger, kBurger, kSedative, kBread}) BagCard(exchange, id)->btn_card->Click();
        exchange->btn_confirm->Click();
        // Long enough for the trader to arrive; until then the exchange has no offer to read.
        Run(4.f);
    }
    // Adds up all entries with this id, so the count is right even if the bag keeps one item in
    // several entries, and 0 if there is none.
    static int32_t BagCount(int32_t id) {
        int32_t count = 0;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) count += entry.id() == id ? entry.itemcount() : 0;
        return count;
    }
    // Copies the ids out, so that the offer can still be compared after the deal has closed the
    // exchange.
    static std::vector<int32_t> Offer(SwitchCardPanel* exchange) {
        std::vector<int32_t> ids;
        for (const TempItemPtr& card : exchange->npcslotList) ids.push_back(card->id);
        return ids;
    }
};

TEST_F(SwitchCardPanelTest, FourCardsFromTheYardBringATraderAndTheDealSwapsThemInTheBag) {
    SwitchCardPanel* exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(SettingConstant::isSelected);
    ASSERT_EQ(exchange->tempBag.size(), 3u);
    ChooseCardSingle* burger = BagCard(exchange, kBurger);
    // Uses up all three burgers, one card short of the four that the confirm button waits for.
    for (int k = 0; k < 3; ++k) burger->btn_card->Click();
    EXPECT_FALSE(exchange->btn_confirm->IsInteractable()) << "three cards";
    EXPECT_FALSE(burger->btn_card->IsInteractable()) << "no burger left to lay";
    // Takes the second card back: 3 - 1 = 2 on the table, and a burger is free again in the bag.
    exchange->tempSlot[1]->btn_card->Click();
    EXPECT_EQ(exchange->slotList.size(), 2u) << "a table card taps back";
    BagCard(exchange, kSedative)->btn_card->Click();
    BagCard(exchange, kBread)->btn_card->Click();
    EXPECT_TRUE(exchange->btn_confirm->IsInteractable());
    // One sedative is still in the bag (2 - 1), so it is the full table that refuses this tap and
    // not a lack of cards.
    BagCard(exchange, kSedative)->btn_card->Click();
    EXPECT_EQ(exchange->slotList.size(), 4u) << "a fifth card is refused";

    exchange->btn_confirm->Click();
    // Set from the confirmation until the trader has arrived; meanwhile further presses do
    // nothing.
    EXPECT_TRUE(exchange->isReRamdon);
    exchange->btn_confirm->Click();  // ignored while the trader arrives
    Run(4.f);
    ASSERT_NE(exchange->switchNPC, nullptr);
    EXPECT_FALSE(exchange->isReRamdon);
    EXPECT_TRUE(exchange->switchContent->ActiveSelf());
    EXPECT_TRUE(exchange->btn_check->IsInteractable());
    EXPECT_FALSE(exchange->upContent->ActiveSelf());
    EXPECT_EQ(Views<SwitchItemSingle>(exchange->roleCardContent).size(), 4u);
    const std::vector<int32_t> offer = Offer(exchange);
    EXPECT_EQ(Views<SwitchItemSingle>(exchange->npcCardContent).size(), offer.size());
    EXPECT_EQ(exchange->txt_talk->GetText(), exchange->switchNPC->startTalk.value_or(""));
    EXPECT_EQ(exchange->txt_infectedRate->GetText(), "0%");
    // Laying cards only marks them. The bag's record changes when the deal is struck, so a visit
    // broken off has nothing to give back.
    EXPECT_EQ(BagCount(kBurger), 3) << "nothing changes before the deal";

    const std::vector<int32_t> before = {BagCount(kBurger), BagCount(kSedative), BagCount(kBread)};
    exchange->btn_check->Click();
    Run(4.f);
    const std::vector<std::string> popups = ClosePopups();
    EXPECT_EQ(Exchange(), nullptr);
    ASSERT_FALSE(popups.empty());
    // Searched for at any position, because a special trader's own popup may come before it.
    EXPECT_NE(std::ranges::find(popups, "你在交易市场完成了交易"), popups.end());
    int32_t burgers = 0, sedatives = 0, breads = 0;
    // The offer may hold the same kinds that the player gave away, so these are counted in. With
    // one burger offered the bag ends at 3 - 2 + 1 = 2, with none at 1.
    for (const int32_t id : offer) burgers += id == kBurger, sedatives += id == kSedative, breads += id == kBread;
    EXPECT_EQ(BagCount(kBurger), before[0] - 2 + burgers);
    EXPECT_EQ(BagCount(kSedative), before[1] - 1 + sedatives);
    EXPECT_EQ(BagCount(kBread), before[2] - 1 + breads);
    EXPECT_TRUE(Role().CheckIsStatusExist("感染几率增加")) << "a deal raises the chance of infection";
    EXPECT_FALSE(SettingConstant::isSelected);
    ASSERT_NE(Market(), nullptr);
}

TEST_F(SwitchCardPanelTest, SendingATraderAwayBringsAnotherOrEndsTheVisitWithAnInfection) {
    SwitchCardPanel* exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    LayAndConfirm(exchange);
    ASSERT_TRUE(exchange->btn_random->IsInteractable());
    exchange->btn_random->Click();
    // The status is there straight after the click, before any frame has run: sending a trader
    // away costs the same raised chance as a deal.
    EXPECT_TRUE(Role().CheckIsStatusExist("感染几率增加"));
    EXPECT_FALSE(exchange->switchContent->ActiveSelf());
    // More time than for a first arrival, since one trader has to go before the next comes.
    Run(6.f);
    ClosePopups();
    // The very same panel has to be open still; one closed and opened again would have lost the
    // cards laid.
    ASSERT_EQ(Exchange(), exchange) << "another trader came";
    EXPECT_TRUE(exchange->switchContent->ActiveSelf());
    EXPECT_FALSE(exchange->isReRamdon);
    EXPECT_EQ(Views<SwitchItemSingle>(exchange->npcCardContent).size(), exchange->npcslotList.size());
    EXPECT_EQ(Views<SwitchItemSingle>(exchange->roleCardContent).size(), 4u) << "the player's cards stay";

    // Raised only now, so the first sending away brings another trader and the second must end in
    // an infection.
    SetInfectedRate(1.f);
    exchange->btn_random->Click();
    Run(1.f);
    // The whole list is compared: the infection's popup comes alone, with no word of a finished
    // deal.
    EXPECT_EQ(ClosePopups(), std::vector<std::string>{"你感染了病毒，什么都没换便快步离开了市场"});
    EXPECT_EQ(Exchange(), nullptr);
    EXPECT_EQ(BagCount(kBurger), 3);
    EXPECT_EQ(BagCount(kSedative), 2);
    EXPECT_FALSE(SettingConstant::isSelected);
}

// At most one prayer is in force. Its button is hidden while it lasts and comes back when another
// is chosen or the visit ends.
TEST_F(SwitchCardPanelTest, APrayerHidesItsButtonUntilAnotherIsChosenAndEndsWithTheVisit) {
    SwitchCardPanel* exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    exchange->btn_pray->Click();
    EXPECT_TRUE(exchange->isOpenPray);
    exchange->btn_prayFood->Click();
    EXPECT_EQ(exchange->needType, ItemType::Food);
    EXPECT_FLOAT_EQ(exchange->addProba, 100.f);
    EXPECT_FALSE(exchange->isOpenPray);
    EXPECT_FALSE(exchange->btn_prayFood->GetNode()->ActiveSelf());
    // Chosen while food is in force: the food button must return as the water button goes.
    exchange->btn_prayWater->Click();
    EXPECT_TRUE(exchange->btn_prayFood->GetNode()->ActiveSelf());
    EXPECT_FALSE(exchange->btn_prayWater->GetNode()->ActiveSelf());
    exchange->btn_close->Click();
    Run(1.2f);
    EXPECT_EQ(Exchange(), nullptr);
    // The closed panel object is kept although it is no longer among the opened ones, so its state
    // can be read here. A prayer left in it would carry over to the next visit.
    EXPECT_FLOAT_EQ(exchange->addProba, 0.f);
    EXPECT_TRUE(exchange->btn_prayWater->GetNode()->ActiveSelf());
    // This list lives outside the panel, so closing has to empty it as well, or the next visit
    // would begin with these cards.
    EXPECT_TRUE(TempDataManager::Instance().switchPanelSlotList.empty());
    EXPECT_FALSE(SettingConstant::isSelected);

    // Open again: one table callback, so a card laid shows once on the table.
    exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    BagCard(exchange, kBurger)->btn_card->Click();
    EXPECT_EQ(Views<ChooseCardSingle>(exchange->slotContent).size(), 1u);
    EXPECT_EQ(exchange->tempSlot.size(), 1u);
}

TEST_F(SwitchCardPanelTest, TheThugsDealsCountOnlyInTheHardModeAndAjieCostsSanity) {
    struct Case {
        const char* influence;
        int32_t mode, thugsBefore;
        std::string popup;
        int32_t thugsAfter;
    };
    // In mode 1 each deal adds one: 0 to 1, 3 to 4, and 4 to 5, where the popup changes. In mode 0
    // the count stays at 0 without a popup. The last row leaves the thugs alone and has its own
    // popup.
    const Case cases[] = {
        {"小弟", 1, 0, "黑帮老大的手下对你的好感增加了", 1},
        {"小弟", 1, 3, "黑帮老大的手下对你的好感增加了", 4},
        {"小弟", 1, 4, "黑帮老大的手下不会与你为敌了", 5},
        {"小弟", 0, 0, "", 0},
        {"阿杰", 0, 0, "你同意了阿杰的交友请求，心里说不出的滋味", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.influence << " " << c.mode << " " << c.thugsBefore);
        RoleRecord().set_thisgamemodel(c.mode);
        RoleRecord().mutable_roletempstatuslist()->Clear();  // an infection of the last deal would close the yard's exchange
        SetInfectedRate(0.f);
        WorldRecord().set_tradewithgangsthugstimes(c.thugsBefore);
        // This counter is not set back between rounds, so each round compares with its own
        // starting value.
        const int32_t ajie = RoleRecord().totalswitchbigrewardtimes();
        SwitchCardPanel* exchange = OpenFromYard();
        ASSERT_NE(exchange, nullptr);
        LayAndConfirm(exchange);
        // A copy, so that changing the influence does not alter the setting which later rounds may
        // draw again.
        SwitchNPCSetting trader = *exchange->switchNPC;
        trader.dealInfluence = c.influence;
        trader.isSpecial = "1";
        // The panel now points at a local variable, which has to outlive the deal; it is therefore
        // declared for the whole round.
        exchange->switchNPC = &trader;
        exchange->btn_check->Click();
        Run(4.f);
        const std::vector<std::string> popups = ClosePopups();
        EXPECT_EQ(WorldRecord().tradewithgangsthugstimes(), c.thugsAfter);
        if (!c.popup.empty()) {
            ASSERT_FALSE(popups.empty());
            EXPECT_EQ(popups.front(), c.popup) << "the trader's popup comes before the deal's";
        } else {
            // The deal's own popup may still appear, so the list need not be empty; only the
            // thugs' text must be missing.
            EXPECT_EQ(std::ranges::count(popups, "黑帮老大的手下对你的好感增加了"), 0);
        }
        // The comparison adds 1 for the last row and 0 for the others.
        EXPECT_EQ(RoleRecord().totalswitchbigrewardtimes(), ajie + (std::string(c.influence) == "阿杰"));
        // Fills the bag up to 3, 2 and 1 again, so the next round can lay its four cards. Anything
        // gained beyond that stays, which does no harm as cards are found by id.
        for (const auto& [id, count] : {std::pair{kBurger, 3}, {kSedative, 2}, {kBread, 1}})
            if (BagCount(id) < count) Role().AddItem(id, count - BagCount(id));
        MarketPanel* market = Market();
        // The yard is closed as well, so that each round opens it anew; it may already be gone,
        // hence the check.
        if (market) market->Closed();
        Run(1.f);
    }
}

// The offer differs with the trader, so no particular cards are expected: the texts must fit, and
// the picture is kept to be looked at.
TEST_F(SwitchCardPanelTest, TheScreenWithATradersOffer) {
    SwitchCardPanel* exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    LayAndConfirm(exchange);
    screentest::ExpectTextsFit(exchange->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "switch_offer.png");
    EXPECT_GT(pixels.w, 0);
}

TEST_F(SwitchCardPanelTest, TheTableWithFourCards) {
    SwitchCardPanel* exchange = OpenFromYard();
    ASSERT_NE(exchange, nullptr);
    for (const int32_t id : {kBurger, kBurger, kSedative, kBread}) BagCard(exchange, id)->btn_card->Click();
    Run(0.5f);
    ASSERT_EQ(Views<ChooseCardSingle>(exchange->slotContent).size(), 4u);
    // The bag card shows what can still be laid, 3 - 2 = 1, and not the three burgers that the
    // record holds until a deal.
    EXPECT_EQ(BagCard(exchange, kBurger)->txt_count->GetText(), "X1");
    screentest::ExpectTextsFit(exchange->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "switch_table.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
