// Buying from the gang boss over a run of the shipped game: the shelf his offer makes and the SSR
// line, the haggling bar and its gate, haggling by scripted draws with its discounts, beatings and
// cancellation, the deal paying coal and writing the offer, favour and today's chance into the
// save, the refusals, a new offer for fate or by video, the whole path from the yard by taps, and
// the picture of the screen with a haggled cart.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SDKManager.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/CartSingle.h"
#include "game/market/GangsPanel.h"
#include "game/market/ShelvesSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// Item ids in the shipped table. Coal is both an ordinary bag item and the currency here, and the
// SSR card has a line of its own outside the shelf, which is why the helpers treat those two
// apart.
constexpr int32_t kBread = 103, kBurger = 104, kSedative = 110, kSSR = 101, kCoal = 114;
// Enough coal for any cart of the tests at the shipped prices.
constexpr int32_t kCoalHeld = 5000;

// Tests click the real shelf, cart and button views and then compare the screen with the saved
// records. Fixed prices and scripted draws make totals and haggling outcomes exact.
class GangsPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because everything after it writes into the role, world and
        // NPC records of the running game.
        MarketYardFixture::SetUp();
        Present(NPCType::Gangs, true);
        Boss().proto()->set_like(10);
        // An offer is a list of id:count entries parted by '|'. This one is three burgers and five
        // sedatives, and most tests compare the saved offer with it to see whether anything was
        // sold or redrawn.
        Boss().SetExtraCount("104:3|110:5");
        auto& bag = *RoleRecord().mutable_bag();
        // The bag is emptied so that the coal and the purchases counted later come from the test
        // alone.
        bag.Clear();
        Role().AddItem(kCoal, kCoalHeld);
        RoleRecord().mutable_food()->set_value(60);
        SetRate(0.8f);
        // Not the same 0.8 as the line above: that one is the chance of a haggle to succeed, this
        // one is the factor a success puts on the total, so 10 coal become 8.
        DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::BargainDiscountRate] = 0.8f;
    }
    static NpcProxy& Boss() { return Npc(NPCType::Gangs); }
    static void SetRate(float rate) { RoleRecord().mutable_dynamicvalue()->set_bargainrate(rate); }
    static float Rate() { return RoleRecord().dynamicvalue().bargainrate(); }
    // Replaces the game's random source: values answer the fractional draws and indices the
    // whole-number ones, each in order. Call it right before the click under test, so that draws
    // made while a screen opens do not use the script up.
    static void Draws(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }
    GangsPanel* Trade() { return dynamic_cast<GangsPanel*>(manager.OpenedPanel(PoolType::GangsPanel)); }
    GangsPanel* OpenTrade() {
        GangsPanel* trade = manager.OpenPanel<GangsPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                          GangsPanel::MakeArgs(NPCType::Gangs));
        // The wait matters beyond the look: a line asked for while the boss is still speaking is
        // dropped, so a test that expects an answer must let the greeting finish.
        Run(3.f);  // the greeting typed out
        return trade;
    }
    // The boss's offer, the screen opened and every line priced at `price` coal.
    GangsPanel* OpenPriced(const char* offer, float price) {
        // The offer has to be in the record before the screen opens, since the shelf is built from
        // it at that moment.
        Boss().SetExtraCount(offer);
        GangsPanel* trade = OpenTrade();
        if (trade) PriceAll(trade, price);
        return trade;
    }
    // Five sedatives at 2 coal: a cart of 10, just enough to haggle.
    GangsPanel* OpenWithTenCoalCart() {
        GangsPanel* trade = OpenPriced("104:3|110:5", 2.f);
        if (trade) Take(trade, kSedative, 5);
        return trade;
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    ConfirmPanel* Confirm() { return dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel)); }
    ADConfirmPanel* VideoConfirm() { return dynamic_cast<ADConfirmPanel*>(manager.OpenedPanel(PoolType::ADConfirmPanel)); }
    void ClosePopups() {
        // Closing one popup may bring up the next, so the loop looks again after each click until
        // none is open. The 0.6 seconds let the closing finish before that look.
        while (EventHappenPanel* popup = Popup()) {
            popup->btn_next->Click();
            Run(0.6f);
        }
    }
    // Searches the views under one container by item id and gives null when the item has no line
    // there.
    static ShelvesSingle* ShelfOf(eng::Node* content, int32_t id) {
        for (ShelvesSingle* shelf : Views<ShelvesSingle>(content))
            if (shelf->shelve->id == id) return shelf;
        return nullptr;
    }
    static ShelvesSingle* ShelfOf(GangsPanel* trade, int32_t id) {
        return ShelfOf(id == kSSR ? trade->ssrContent : trade->shelvesContent, id);
    }
    // Pairs of id and remaining count in the order the views stand on the screen, so comparing the
    // vector checks the order of the shelf as well.
    static std::vector<std::pair<int32_t, int32_t>> Shelf(GangsPanel* trade) {
        std::vector<std::pair<int32_t, int32_t>> lines;
        for (ShelvesSingle* shelf : Views<ShelvesSingle>(trade->shelvesContent))
            lines.emplace_back(shelf->shelve->id, shelf->shelve->shelveCount);
        return lines;
    }
    // Every line of the shelf at `price` coal, so that totals are the test's.
    static void PriceAll(GangsPanel* trade, float price) {
        // Writes to the shared line data behind the views. The SSR card is not in this dictionary
        // and keeps its table price, so totals that include it are read from the panel instead of
        // being worked out.
        for (const auto& [id, line] : trade->shelveDataDic) line->Price = price;
    }
    static void Take(GangsPanel* trade, int32_t id, int32_t n) {
        // The item must have a line on the shelf, as the result of the search is used unchecked.
        // It is searched for again before every click, so no view is held across a redraw.
        for (int32_t k = 0; k < n; ++k) ShelfOf(trade, id)->btn_click->Click();
    }
    static int32_t BagCount(int32_t id) {
        int32_t count = 0;
        // Adds up every entry with the id instead of stopping at the first, so the count holds
        // even if an item is spread over several entries.
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) count += entry.id() == id ? entry.itemcount() : 0;
        return count;
    }
    static int32_t Achieved(int32_t id) {
        for (const auto& entry : DataManager::GetPlayerModel()->achievelist())
            if (entry.settingid() == id) return entry.count();
        return 0;
    }
    static std::string Line(NpcShotType type) {
        const std::string content = Boss().GetShot(type)->content.value_or("");
        // Cuts everything up to and including the first colon. Without a colon find returns npos,
        // and npos + 1 wraps round to 0, so the whole text is kept.
        return content.substr(content.find(':') + 1);
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        // Works on the recorded requests, so RecordOpenRequests(true) has to be called before the
        // action whose notices are wanted.
        for (const PanelManager::OpenRequest& request : manager.OpenRequests())
            if (request.name == "NoticeSingleView") texts.push_back(eng::Arg<std::string>(request.args, 0, "test"));
        return texts;
    }
    static const ItemProxy& Item(int32_t id) { return *DataManager::DymanicProxy->Item(id); }
};

TEST_F(GangsPanelTest, TheShelfFollowsTheItemTableWithTheFirstEntryOfEachItemAndTheSSRLineApart) {
    // 110 before 104 in the text, a bare id of ten cards, a repeated id and an id that names no item.
    Boss().SetExtraCount("110:4|103|9999:3|110:7|104:2");
    GangsPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    // Bread gets the ten cards of its bare id, the burgers keep 2, and the sedatives keep the 4 of
    // their first entry, not the later 7. The lines stand in ascending id order although the offer
    // names 110 first, and 9999 leaves no line behind.
    EXPECT_EQ(Shelf(trade), (std::vector<std::pair<int32_t, int32_t>>{{kBread, 10}, {kBurger, 2}, {kSedative, 4}}));
    EXPECT_FLOAT_EQ(ShelfOf(trade, kBurger)->shelve->Price, Item(kBurger).BuyPrice());
    EXPECT_TRUE(ShelfOf(trade, kBurger)->gangsPrice->ActiveSelf()) << "priced in coal";
    ShelvesSingle* ssr = ShelfOf(trade, kSSR);
    ASSERT_NE(ssr, nullptr);
    // The count on this line is today's single card on sale, not something the player holds, which
    // is why it drops to 0 when the card moves to the cart.
    EXPECT_EQ(ssr->txt_itemCount->GetText(), "拥有：1");
    EXPECT_EQ(trade->txt_ssrPrice->GetText(), CommonUtil::ToText(Item(kSSR).BuyPrice()));
    EXPECT_FALSE(trade->shelveDataDic.Contains(kSSR));
    EXPECT_EQ(trade->txt_r->GetText(), std::to_string(kCoalHeld));
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：0");
    EXPECT_EQ(trade->txt_barginTips->GetText(), "一次交换满10煤炭可讨价还价");
    EXPECT_TRUE(trade->barginTipsContent->ActiveSelf());
    EXPECT_FALSE(trade->barginContent->ActiveSelf());
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：80%");
    EXPECT_EQ(trade->txt_needFateCount->GetText(), "5");
    EXPECT_EQ(trade->txt_food->GetText(), "60");
    EXPECT_FLOAT_EQ(trade->food->FillAmount(), 0.6f);
    EXPECT_EQ(trade->txt_content->GetText(), Line(NpcShotType::TradeStart));

    // The SSR card into the cart and back moves its own line.
    ssr->btn_click->Click();
    EXPECT_EQ(ssr->txt_itemCount->GetText(), "拥有：0");
    EXPECT_TRUE(trade->cartDic.Contains(kSSR));
    EXPECT_FLOAT_EQ(trade->totalPrice, Item(kSSR).BuyPrice());
    // The SSR card is the sole thing in the cart, so the first cart view is its line, and clicking
    // it sends the card back.
    Views<CartSingle>(trade->cartContent).front()->btn_click->Click();
    EXPECT_EQ(ssr->txt_itemCount->GetText(), "拥有：1");
    EXPECT_TRUE(trade->cartDic.empty());
}

TEST_F(GangsPanelTest, TheBarFillsToSevenTenthsBelowTenCoalAndHagglingOpensAtTen) {
    struct Case {
        int32_t cards;
        float fill;
        bool open;
    };
    // Ten burgers and five sedatives are enough for the largest case, so no case is held back by
    // an empty line.
    Boss().SetExtraCount("104:10|110:5");
    // At 1 coal a card the total equals the number of cards. Six fill 0.6 and seven 0.7, nine stay
    // at 0.7, and ten jump to 1 and open haggling.
    for (const Case& c : {Case{6, 0.6f, false}, Case{7, 0.7f, false}, Case{9, 0.7f, false}, Case{10, 1.f, true}}) {
        SCOPED_TRACE(c.cards);
        GangsPanel* trade = OpenTrade();
        ASSERT_NE(trade, nullptr);
        PriceAll(trade, 1.f);
        // Five sedatives are the fixed part and burgers make up the rest, one of them for 6 cards
        // and five for 10. This also shows that the total adds up different items.
        Take(trade, kSedative, 5);
        Take(trade, kBurger, c.cards - 5);
        EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：" + std::to_string(c.cards));
        EXPECT_FLOAT_EQ(trade->img_fill->FillAmount(), c.fill);
        EXPECT_EQ(trade->barginContent->ActiveSelf(), c.open);
        EXPECT_EQ(trade->barginTipsContent->ActiveSelf(), !c.open);
        EXPECT_EQ(trade->btn_bargain->IsInteractable(), c.open);
        // Closed without a deal, so the offer is untouched and the next case starts from a full
        // shelf and an empty cart.
        trade->Closed();
        Run(0.6f);
    }
}

TEST_F(GangsPanelTest, HagglingCompoundsDiscountsBeatsOnFailureAndTheDealKeepsWhatWasWon) {
    GangsPanel* trade = OpenPriced("104:30|110:5", 1.f);
    ASSERT_NE(trade, nullptr);
    Take(trade, kBurger, 20);
    // Chance 0.8, then 0.3, then -0.2: success at 0.8, failure at 0.31, success at 0.3, failure at 0.
    Draws({0.8f, 0.31f, 0.3f, 0.f});
    trade->btn_bargain->Click();
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：16");
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：30%");
    // Gives the boss time to finish this answer before the next click, since his lines do not
    // queue.
    Run(3.f);
    EXPECT_EQ(trade->txt_content->GetText(), Line(NpcShotType::FunctionClickSuccess));

    trade->btn_bargain->Click();
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), 50.f) << "the beating costs 10 food at once";
    EXPECT_EQ(trade->txt_food->GetText(), "50");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->txt_content->GetText(), "你能来买卡哥很高兴，但是你讨价还价的方式哥很生气");
    ClosePopups();
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), 50.f) << "the popup only shows the blow";
    EXPECT_EQ(trade->bargainCount, 1);
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：16");
    Run(3.f);

    trade->btn_bargain->Click();
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：12") << "12.8 truncated";
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：-20%");
    // The draw is 0, the lowest there is, and it still loses against -0.2. A second beating
    // follows, so its popup has to be closed before the deal.
    trade->btn_bargain->Click();
    EXPECT_EQ(trade->bargainCount, 2) << "no draw wins at a negative chance";
    ClosePopups();

    trade->btn_check->Click();
    Run(0.6f);
    EXPECT_EQ(Trade(), nullptr);
    // The price paid is the truncated 12, the same number the screen shows, not 12.8.
    EXPECT_EQ(BagCount(kCoal), kCoalHeld - 12);
    // 0.8 - 2 x 0.5 = -0.2. The chance is written to the save by the deal, and the two failures
    // cost nothing here.
    EXPECT_FLOAT_EQ(Rate(), -0.2f) << "today's chance lost 0.5 per kept success";
    // Favour starts at 10 in SetUp, and 12 / 10 counts as one whole point.
    EXPECT_EQ(Boss().Like(), 11) << "a tenth of the 12 coal";
    EXPECT_EQ(Boss().ExtraCount(), "104:10|110:5");
    // The status marks the SSR card as sold for today. It was not in this cart, so the status
    // stays 0.
    EXPECT_EQ(Boss().CurrentStatus(), 0);
    ClosePopups();
    EXPECT_EQ(BagCount(kBurger), 20) << "the popup hands the cards over";
}

TEST_F(GangsPanelTest, ATodaysChanceAboveOneAlwaysWinsShowsAtMostAHundredAndAMoveCancelsTheDiscount) {
    SetRate(1.5f);
    GangsPanel* trade = OpenWithTenCoalCart();
    ASSERT_NE(trade, nullptr);
    // The opening text shows the stored 1.5 as it is, while the texts written after a haggle or a
    // cancellation stop at 100%.
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：150%");
    // A draw of 1 is the hardest to win and still succeeds at 1.5. The success lowers the chance
    // to 1.5 - 0.5 = 1, shown as 100%, and the total goes from 10 to 8.
    Draws({1.f});
    trade->btn_bargain->Click();
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：8");
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：100%");
    Run(3.f);

    // One more burger at 2 coal makes 10 + 2 = 12. Changing the cart throws away the discount won
    // before, so the price is the full sum and not 8 + 2.
    Take(trade, kBurger, 1);
    EXPECT_EQ(trade->bargainCount, 0);
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：12") << "the full total again";
    EXPECT_EQ(trade->txt_successRate->GetText(), "成功率：100%");
    Run(3.f);
    EXPECT_EQ(trade->txt_content->GetText(), Line(NpcShotType::FunctionCancel));
    EXPECT_FLOAT_EQ(Rate(), 1.5f) << "haggling without a deal keeps today's chance";
}

TEST_F(GangsPanelTest, LowFoodAsksBeforeAHaggleUnlessTheChanceIsAboveOne) {
    struct Case {
        float food, rate;
        bool asks;
    };
    // Two limits at once: food of 10 asks and 11 does not, and a chance of exactly 1 still asks
    // while 1.5 does not, because a sure success cannot lead to a beating.
    for (const Case& c : {Case{10, 0.8f, true}, Case{10, 1.f, true}, Case{11, 0.8f, false}, Case{10, 1.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.food << " " << c.rate);
        RoleRecord().mutable_food()->set_value(c.food);
        SetRate(c.rate);
        GangsPanel* trade = OpenWithTenCoalCart();
        ASSERT_NE(trade, nullptr);
        // A draw of 0 wins at every chance in the table, so one success must be counted whether or
        // not the question came up first.
        Draws({0.f});
        trade->btn_bargain->Click();
        ConfirmPanel* confirm = Confirm();
        EXPECT_EQ(confirm != nullptr, c.asks);
        if (confirm) {
            EXPECT_EQ(confirm->txt_content->GetText(), "当前体力过低，继续讨价还价容易被打到嗝屁，是否继续？");
            EXPECT_EQ(trade->bargainCount, 0) << "nothing before the answer";
            confirm->btn_confirm->Click();
            Run(0.6f);
        }
        EXPECT_EQ(trade->bargainCount, 1);
        trade->Closed();
        Run(0.6f);
    }
}

TEST_F(GangsPanelTest, TooLittleCoalIsRefusedAndTheSSRCardIsSoldOncePerDay) {
    RoleRecord().mutable_bag()->Clear();
    Role().AddItem(kCoal, 3);
    GangsPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    // Two burgers at 2 coal cost 4 against the 3 held, the smallest shortfall in whole coal.
    PriceAll(trade, 2.f);
    Take(trade, kBurger, 2);
    trade->btn_check->Click();
    Run(3.f);
    EXPECT_EQ(Trade(), trade) << "the screen stays";
    EXPECT_EQ(trade->txt_content->GetText(), "这个价格，你高攀不起！");
    // The refusal also drives the boss's animation, through the parameter "status" at -1.
    EXPECT_FLOAT_EQ(trade->npcAnimator->GetFloat("status"), -1.f);
    EXPECT_EQ(BagCount(kCoal), 3);
    EXPECT_EQ(Boss().ExtraCount(), "104:3|110:5");

    // Bought out burgers and the SSR card, paid with enough coal.
    Role().AddItem(kCoal, kCoalHeld - 3);
    trade->Closed();
    Run(0.6f);
    // Reopening builds the lines anew, so the test price of 2 is gone and the shipped prices apply
    // again.
    trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    Take(trade, kBurger, 3);
    ShelfOf(trade, kSSR)->btn_click->Click();
    // Read before the click, because the deal closes the screen. The conversion to a whole number
    // matches the coal the deal takes.
    const int32_t price = CommonUtil::ToInt32(trade->totalPrice);
    trade->btn_check->Click();
    Run(0.6f);
    ClosePopups();
    EXPECT_EQ(BagCount(kCoal), kCoalHeld - price);
    EXPECT_EQ(BagCount(kSSR), 1);
    EXPECT_EQ(Boss().CurrentStatus(), 1);
    // The zero has to stay in the text, since a bare "104" would be read as ten cards, as the
    // shelf test shows for bread.
    EXPECT_EQ(Boss().ExtraCount(), "104:0|110:5") << "a bought-out line stays with 0";

    trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(ShelfOf(trade, kBurger)->txt_itemCount->GetText(), "拥有：0");
    ShelvesSingle* ssr = ShelfOf(trade, kSSR);
    ASSERT_NE(ssr, nullptr);
    EXPECT_EQ(ssr->txt_itemCount->GetText(), "拥有：0");
    ssr->btn_click->Click();
    EXPECT_TRUE(trade->cartDic.empty()) << "a line of 0 does not react";
}

TEST_F(GangsPanelTest, ALineAskedForWhileTheBossSpeaksIsDropped) {
    // With an empty bag every purchase is refused, so both clicks below ask for the same line and
    // differ only in whether the boss is speaking.
    RoleRecord().mutable_bag()->Clear();
    GangsPanel* trade = manager.OpenPanel<GangsPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                      GangsPanel::MakeArgs(NPCType::Gangs));
    ASSERT_NE(trade, nullptr);
    // Just long enough for the greeting to have begun and far too short for it to end.
    Run(0.1f);
    Take(trade, kBurger, 1);
    trade->btn_check->Click();
    Run(3.f);
    EXPECT_EQ(trade->txt_content->GetText(), Line(NpcShotType::TradeStart)) << "the refusal came during the greeting";
    trade->btn_check->Click();
    Run(3.f);
    EXPECT_EQ(trade->txt_content->GetText(), "这个价格，你高攀不起！");
}

TEST_F(GangsPanelTest, ANewOfferCostsFiveFateOrAVideoAndEmptiesTheCart) {
    manager.RecordOpenRequests(true);
    // One short of the price of 5, so the confirmation opens but the payment fails, leaving both
    // the offer and the cart as they were.
    DataManager::GetPlayerModel()->set_fatecount(4);
    GangsPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    Take(trade, kBurger, 1);
    trade->btn_ad->Click();
    ADConfirmPanel* dialog = VideoConfirm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txt_content->GetText(), "是否消耗5点命运之砂进行刷新?");
    dialog->btn_confirm->Click();
    Run(0.6f);
    EXPECT_EQ(Notices(), std::vector<std::string>{"命运之砂数量不足！"});
    EXPECT_EQ(Boss().ExtraCount(), "104:3|110:5");
    EXPECT_TRUE(trade->cartDic.Contains(kBurger));

    DataManager::GetPlayerModel()->set_fatecount(7);
    trade->btn_ad->Click();
    // Scripted after the dialog is open and just before the confirmation that draws. Fixed indices
    // make the new offer repeatable, so that it surely differs from the old text.
    Draws({}, {0, 0, 0});
    VideoConfirm()->btn_confirm->Click();
    Run(0.6f);
    // 7 - 5 = 2, taken once for the single confirmation.
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 2.f);
    EXPECT_EQ(Achieved(1010), 1);
    EXPECT_NE(Boss().ExtraCount(), "104:3|110:5");
    EXPECT_EQ(Shelf(trade).size(), 3u);
    EXPECT_TRUE(trade->cartDic.empty());
    EXPECT_TRUE(Views<CartSingle>(trade->cartContent).empty());
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "共计：0");
    EXPECT_EQ(ShelfOf(trade, kSSR)->txt_itemCount->GetText(), "拥有：1");
    // The price of the next new offer is still 5 after one was paid for.
    EXPECT_EQ(WorldRecord().gangsneedfatecount(), 5);

    // A video: only a paid-out fate reward draws again, and only while the screen is open.
    const std::string offer = Boss().ExtraCount();
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleFate, std::nullopt));
    EXPECT_EQ(Boss().ExtraCount(), offer);
    std::ofstream((dir.Path() / "settings.json").string()) << R"({"startup": {"isOpenAD": false}})";
    GameSettings::Load((dir.Path() / "settings.json").string());
    trade->btn_ad->Click();
    Draws({}, {1, 1, 1});
    // The cancel button of this dialog is the way to the video, not a way out. With advertising
    // off the reward is granted without one, so the new offer is there straight away.
    VideoConfirm()->btn_cancel->Click();
    Run(0.6f);
    EXPECT_NE(Boss().ExtraCount(), offer);
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 2.f) << "the video costs no fate";

    const std::string drawn = Boss().ExtraCount();
    trade->Closed();
    Run(0.6f);
    // The same reward would have drawn a new offer a moment ago. With the screen closed nothing
    // listens for it, so the saved offer stays.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::GetFate, std::nullopt));
    EXPECT_EQ(Boss().ExtraCount(), drawn);
}

TEST_F(GangsPanelTest, LeavingWithoutADealChangesNothingAndDropsTheListeners) {
    GangsPanel* trade = OpenWithTenCoalCart();
    ASSERT_NE(trade, nullptr);
    // The haggle is won, so the test leaves with a discount in hand and can show that neither the
    // chance nor the offer is written without a deal.
    Draws({0.f});
    trade->btn_bargain->Click();
    trade->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Trade(), nullptr);
    EXPECT_EQ(BagCount(kCoal), kCoalHeld);
    EXPECT_EQ(BagCount(kSedative), 0);
    EXPECT_FLOAT_EQ(Rate(), 0.8f);
    EXPECT_EQ(Boss().ExtraCount(), "104:3|110:5");
    // The panel object is still readable after closing. Its texts and views must be emptied, so
    // that nothing of this visit shows when it opens again.
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "");
    EXPECT_TRUE(Views<ShelvesSingle>(trade->ssrContent).empty());
    // A listener left behind would answer events of the next visit a second time, hence the count
    // of zero for all five events the screen works with.
    for (const EventDef e : {EventDef::ShelveChange, EventDef::CartChange, EventDef::ShelveUpdate, EventDef::CartUpdate,
                             EventDef::AdReward})
        EXPECT_EQ(EventCenter::ListenerCount(e), 0u) << EnumName(e);
}

TEST_F(GangsPanelTest, TheWholePathFromTheYardByTapsBuysAndEndsBackInTheYard) {
    NPCSelectPanel* menu = OpenMenu(NPCType::Gangs);
    ASSERT_NE(menu, nullptr);
    // The dialogue that may have come up with the menu is closed first, so that the menu stands
    // alone when its button is used.
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_TRUE(menu->obj_funButton->ActiveSelf());
    menu->btn_npcFun->Click();
    Run(0.6f);
    GangsPanel* trade = Trade();
    ASSERT_NE(trade, nullptr);
    // The yard's selection flag must be free once the trade screen has taken over. The last check
    // of this test, a second menu opened by tapping, depends on it.
    EXPECT_FALSE(SettingConstant::isSelected);
    Take(trade, kSedative, 2);
    const int32_t price = CommonUtil::ToInt32(trade->totalPrice);
    trade->btn_check->Click();
    Run(0.6f);
    ClosePopups();
    EXPECT_EQ(Trade(), nullptr);
    ASSERT_NE(Market(), nullptr);
    EXPECT_EQ(BagCount(kSedative), 2);
    EXPECT_EQ(BagCount(kCoal), kCoalHeld - price);
    EXPECT_EQ(Boss().ExtraCount(), "104:3|110:3");
    EXPECT_NE(OpenMenu(NPCType::Gangs), nullptr) << "the yard takes taps again";
}

TEST_F(GangsPanelTest, TheScreenWithAHaggledCart) {
    // Five cards at 3 coal make 15, above the 10 needed for haggling whatever the SSR card adds,
    // and the draw of 0 wins at 0.8. The picture thus holds a discount, a mixed cart and an
    // emptied SSR line.
    GangsPanel* trade = OpenPriced("103:10|104:10|110:10", 3.f);
    ASSERT_NE(trade, nullptr);
    Take(trade, kBurger, 2);
    Take(trade, kBread, 3);
    ShelfOf(trade, kSSR)->btn_click->Click();
    Draws({0.f});
    trade->btn_bargain->Click();
    // The boss's answer has to be typed out before the texts are measured and the picture taken.
    Run(3.f);
    screentest::ExpectTextsFit(trade->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "gangs_trade.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
