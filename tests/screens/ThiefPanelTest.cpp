// The thief's blind boxes over a run of the shipped game: the boxes, the counter, the price and
// the thief's line read from his payload; turning up to four cards, written back at once and
// kept across visits; choosing a box with and without the price in the bag; the deal that pays
// the price into the thief's hands and the box into the bag; refilling for fate and through a
// watched video; the whole path from the yard by taps; and the screen's picture.
#include <fstream>
#include <string>
#include <vector>

#include "engine/motion/Tweens.h"
#include "game/data/SDKManager.h"
#include "game/data/SimulatedRewardedVideo.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/AchieveType.h"
#include "game/framework/GameSettings.h"
#include "game/framework/RewardVideoPanel.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/DrawCardSingle.h"
#include "game/market/ThiefPanel.h"
#include "game/market/ThiefPanelSingle.h"
#include "game/model/NpcPayload.h"
#include "support/LocalHttpServer.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// Nine entries, so box 2 holds four; the second card of box 1 and the first of box 2 lie face up. The price is
// three burgers (104).
constexpr const char* kPayload = "102:0,103:1,105:0,106:0,108:0,109:1,111:0,112:0,113:0|104:3";
// These two repeat the part of kPayload after the bar, so a change on one side has to be made on
// the other; the tests fill the bag from them and compare the screen with them.
constexpr int32_t kPriceItem = 104;
constexpr int32_t kPrice = 3;
// The ids of kPayload in payload order, split after the fifth entry. They are compared as whole
// vectors, so the order counts as well as the content.
const std::vector<int32_t> kBox1{102, 103, 105, 106, 108};
const std::vector<int32_t> kBox2{109, 111, 112, 113};

// Every test starts with the thief in the yard, kPayload as his boxes and an empty bag. What a
// test puts into the bag decides whether a box can be paid for.
class ThiefPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        Present(NPCType::Thief, true);
        // Written after Present, so the fixed boxes are what the screen reads and not anything
        // that call may have left in the payload.
        Thief().SetExtraCount(kPayload);
        // Later counts such as one card of 111 after the deal hold only if the bag starts empty.
        RoleRecord().clear_bag();
    }

    static NpcProxy& Thief() { return Npc(NPCType::Thief); }
    // Null while the panel is not open, which the tests use to prove that the deal closed it.
    ThiefPanel* Boxes() { return dynamic_cast<ThiefPanel*>(manager.OpenedPanel(PoolType::ThiefPanel)); }
    // The 0.6 seconds let the opening finish, and they count towards the time the thief's line has
    // been showing. The result can be null, so callers assert it before use.
    ThiefPanel* OpenBoxes() {
        ThiefPanel* boxes = manager.OpenPanel<ThiefPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                          ThiefPanel::MakeArgs(NPCType::Thief));
        Run(0.6f);
        return boxes;
    }
    // Calls Closed directly instead of pressing btn_close, because that button is locked once a
    // payable box has been chosen. Tests that go on afterwards take a new pointer from OpenBoxes.
    void CloseBoxes(ThiefPanel* boxes) {
        boxes->Closed();
        Run(0.6f);
    }
    ADConfirmPanel* Dialog() { return dynamic_cast<ADConfirmPanel*>(manager.OpenedPanel(PoolType::ADConfirmPanel)); }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Bag entries of one item, in order, written as they stand (several entries of one item too).
    static void Bag(int32_t id, const std::vector<int32_t>& counts) {
        // Calls add to what is already there: {1} followed by {3} leaves two entries, and an empty
        // list leaves the bag as it was.
        for (const int32_t count : counts) {
            ProtoBuf::ItemData* entry = RoleRecord().add_bag();
            entry->set_id(id);
            entry->set_itemcount(count);
        }
    }
    // The sum over the entries of one item, unlike the price check, which looks at single entries:
    // {4, 2} gives 6 here.
    static int32_t Held(int32_t id) {
        int32_t held = 0;
        for (const int32_t count : Role().EntryCounts(id)) held += count;
        return held;
    }
    // A view without an item yields 0, so it shows up as a difference in the comparison instead of
    // a null access and the positions of the others stay right.
    static std::vector<int32_t> Ids(const std::vector<ThiefPanelSingle*>& views) {
        std::vector<int32_t> ids;
        for (const ThiefPanelSingle* view : views) ids.push_back(view->item ? view->item->id : 0);
        return ids;
    }
    static std::vector<bool> FaceUp(const std::vector<ThiefPanelSingle*>& views) {
        std::vector<bool> up;
        for (const ThiefPanelSingle* view : views) up.push_back(view->IsFaceUp());
        return up;
    }
    // Walks the result rows in order, so the ids come out in the order of dealing across row ends.
    // It can be called while the deal is still running and then returns the cards laid out so far.
    static std::vector<int32_t> Dealt(ThiefPanel* boxes) {
        std::vector<int32_t> ids;
        for (eng::Node* row : boxes->rowContentList)
            for (DrawCardSingle* card : Views<DrawCardSingle>(row)) ids.push_back(card->item ? card->item->id : 0);
        return ids;
    }
    // The price as the screen writes it inside other texts, for three burgers of kPayload. It is
    // spelled out here and not built from kPrice, so it has to follow a change of the payload.
    static std::string PriceContent() { return "<color=\"#FF1C1C\">3张汉堡</color>"; }
    // Read from the world record at each call. A test that compares the price before and after a
    // refill has to keep the earlier value itself.
    static int32_t RefillCost() { return WorldRecord().thiefneedfatecount(); }
    // Chooses a box the bag can pay for and waits until every card is dealt out.
    void ChooseAndDealOut(ThiefPanel* boxes, bool first) {
        (first ? boxes->btn_choose1 : boxes->btn_choose2)->Click();
        // Time for the cards of both boxes to turn over; the result screen opens at the end of it,
        // and the extra 0.1 seconds carry the run past that point.
        Run(ThiefPanel::RevealSeconds + 0.1f);
        // One deal step for each of the five cards of a full box, which is also long enough for a
        // box of four. Afterwards btn_checkAndClose can be pressed.
        Run(ThiefPanel::DealSeconds * ThiefPanel::BoxSize + 0.3f);
    }
};

TEST_F(ThiefPanelTest, OpensWithTheBoxesTheTurnedCardsThePriceAndTheThiefsLine) {
    // Two entries that differ, so the counter shows which one it reads: 2/3 is the first entry,
    // where the larger entry would give 5/3 and the sum 7/3.
    Bag(kPriceItem, {2, 5});
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->thiefProxy, &Thief());
    EXPECT_EQ(Ids(boxes->box1SingleList), kBox1) << "the first five entries are box 1";
    EXPECT_EQ(Ids(boxes->box2SingleList), kBox2);
    EXPECT_EQ(FaceUp(boxes->box1SingleList), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(FaceUp(boxes->box2SingleList), (std::vector<bool>{true, false, false, false}));
    // A row takes three cards and the rest go to the next one: five cards lie as 3 and 2, four
    // cards as 3 and 1.
    EXPECT_EQ(Views<ThiefPanelSingle>(boxes->box1Rows[0]).size(), 3u);
    EXPECT_EQ(Views<ThiefPanelSingle>(boxes->box1Rows[1]).size(), 2u);
    EXPECT_EQ(Views<ThiefPanelSingle>(boxes->box2Rows[1]).size(), 1u);
    // openTimes counts the cards already turned, while the text shows the turns left of four. With
    // 103 and 109 face up both happen to be 2; with three turned the text reads 1/4.
    EXPECT_EQ(boxes->openTimes, 2);
    EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会2/4");

    EXPECT_EQ(boxes->priceId, kPriceItem);
    EXPECT_EQ(boxes->price, kPrice);
    EXPECT_EQ(boxes->priceContent, PriceContent());
    EXPECT_EQ(boxes->priceFace.txt_name->GetText(), "汉堡");
    EXPECT_EQ(boxes->txt_priceCount->GetText(), "2/3") << "the first bag entry of the price item";

    // The line of the thief's favour, without its expression, with the price in it.
    const NpcShotSetting* shot = Thief().GetShot(NpcShotType::TradeStart);
    ASSERT_NE(shot, nullptr);
    // The setting holds the expression, a colon and then the line. Without a colon find returns
    // npos, and npos + 1 wraps to 0, so the whole text would be taken.
    const std::string line = shot->content->substr(shot->content->find(':') + 1);
    // Puts the price in place of the three characters {0}. The setting's line must contain that
    // placeholder, or the cut positions make no sense.
    const std::string expected = line.substr(0, line.find("{0}")) + PriceContent() + line.substr(line.find("{0}") + 3);
    EXPECT_EQ(boxes->tipsContent, expected);
    EXPECT_TRUE(boxes->obj_tips->ActiveSelf());
    // The line is typed out bit by bit, so its full text can be compared only after TypeSeconds.
    Run(ThiefPanel::TypeSeconds);
    EXPECT_EQ(boxes->txt_tips->GetText(), expected);
    // Together with the 0.6 seconds of OpenBoxes and the typing time this comes to TipsSeconds +
    // 0.2, just past the moment the line goes.
    Run(ThiefPanel::TipsSeconds - ThiefPanel::TypeSeconds - 0.4f);
    EXPECT_FALSE(boxes->obj_tips->ActiveSelf()) << "the line vanishes five seconds after it began";
}

TEST_F(ThiefPanelTest, TwoMoreCardsTurnAndAreWrittenBackThenTapsOnlyFlashTheCounter) {
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    // Index 3 is the last card of box 2, id 113, so its flag at the end of the list changes from 0
    // to 1. The payload is compared at once, without running any time, because the write must not
    // wait for the turning animation.
    boxes->box2SingleList[3]->btn_card->Click();
    EXPECT_EQ(Thief().ExtraCount(), "102:0,103:1,105:0,106:0,108:0,109:1,111:0,112:0,113:1|104:3");
    EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会1/4");
    boxes->box1SingleList[0]->btn_card->Click();
    const std::string fourTurned = "102:1,103:1,105:0,106:0,108:0,109:1,111:0,112:0,113:1|104:3";
    EXPECT_EQ(Thief().ExtraCount(), fourTurned);
    EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会0/4");
    // The flag and the counter change on the tap, but the front becomes visible only in the course
    // of the turn, so time has to pass before it is checked.
    Run(1.1f);
    EXPECT_TRUE(boxes->box1SingleList[0]->obj_front->ActiveSelf());

    // Taken before the refused tap, as the colour the counter has to come back to.
    const eng::Color rest = boxes->txt_openTimes->GetColor();
    boxes->box1SingleList[2]->btn_card->Click();
    // One FlashSeconds takes the counter to red and a second one takes it back, so the first check
    // falls on the peak and the next after the return.
    Run(ThiefPanel::FlashSeconds);
    EXPECT_GT(boxes->txt_openTimes->GetColor().r, boxes->txt_openTimes->GetColor().b + 0.3f) << "the counter flashes red";
    Run(ThiefPanel::FlashSeconds + 0.1f);
    EXPECT_NEAR(boxes->txt_openTimes->GetColor().r, rest.r, 0.01f);
    EXPECT_NEAR(boxes->txt_openTimes->GetColor().b, rest.b, 0.01f);
    EXPECT_FALSE(boxes->box1SingleList[2]->IsFaceUp());
    // The refused tap must not count either; a fifth turn would push openTimes beyond the limit
    // and the text below zero.
    EXPECT_EQ(boxes->openTimes, ThiefPanel::MaxOpenTimes);
    EXPECT_EQ(Thief().ExtraCount(), fourTurned);

    // Left and opened again: the same boxes with the same cards turned, and no turn left.
    CloseBoxes(boxes);
    boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    // The turned cards are rebuilt from the flags in the payload: 102 and 103 in box 1, 109 and
    // 113 in box 2.
    EXPECT_EQ(FaceUp(boxes->box1SingleList), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(FaceUp(boxes->box2SingleList), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会0/4");
    boxes->box1SingleList[2]->btn_card->Click();
    EXPECT_FALSE(boxes->box1SingleList[2]->IsFaceUp());
    EXPECT_EQ(Thief().ExtraCount(), fourTurned);
}

TEST_F(ThiefPanelTest, ABoxCanBeChosenOnlyWhenOneBagEntryHoldsThePrice) {
    struct Case {
        const char* what;
        std::vector<int32_t> entries;
        bool payable;
    };
    // {2, 2} holds four cards and still cannot pay three, because no single entry reaches the
    // price. {1, 4} can, which shows that the check does not stop at the first entry even though
    // the counter shows that one.
    const Case cases[] = {
        {"no price cards", {}, false},
        {"too few", {2}, false},
        {"enough only over two entries", {2, 2}, false},
        {"exactly the price", {3}, true},
        {"one of several entries", {1, 4}, true},
    };
    for (const Case& c : cases) {
        RoleRecord().clear_bag();
        Bag(kPriceItem, c.entries);
        ThiefPanel* boxes = OpenBoxes();
        ASSERT_NE(boxes, nullptr) << c.what;
        // Waits until the opening line has gone, so that a line showing after the tap is the
        // refusal and not a leftover.
        Run(ThiefPanel::TipsSeconds);
        boxes->btn_choose2->Click();
        Run(ThiefPanel::TypeSeconds);
        // A paid choice locks both the choice and the way out while the cards turn; a refused one
        // leaves them usable.
        EXPECT_EQ(boxes->btn_choose1->Interactable(), !c.payable) << c.what;
        EXPECT_EQ(boxes->btn_close->Interactable(), !c.payable) << c.what;
        // Box 2 was chosen, yet this card of box 1 turns as well: 102 lies face down in kPayload,
        // so seeing it face up means the choice turned it.
        EXPECT_EQ(boxes->box1SingleList[0]->IsFaceUp(), c.payable) << c.what;
        if (!c.payable) {
            EXPECT_TRUE(boxes->obj_tips->ActiveSelf()) << c.what;
            EXPECT_EQ(boxes->txt_tips->GetText(), "卡牌不够就别过来，浪费我时间,我要" + PriceContent() + ",凑够了再来找我吧")
                << c.what;
        }
        Run(ThiefPanel::RevealSeconds);
        EXPECT_EQ(boxes->endContent->ActiveSelf(), c.payable) << c.what;
        // The cards turned by a choice are for show until the deal is confirmed. The next case
        // also depends on this, since it opens the same payload again.
        EXPECT_EQ(Thief().ExtraCount(), kPayload) << c.what << ": turning every card writes nothing";
        CloseBoxes(boxes);
    }
}

TEST_F(ThiefPanelTest, TheDealPaysThePriceWholeAndPutsTheChosenBoxInTheBag) {
    Bag(kPriceItem, {4, 2});  // the price is held by the first entry, the last holds less
    // One card of 109 is already held, so the deal has to bring that count to 2 while the other
    // cards of box 2 reach 1.
    Role().AddItem(109, 1);
    const int32_t like = Thief().Like();
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);

    boxes->btn_choose2->Click();
    // Stops 0.2 seconds before the reveal ends; the next 0.3 seconds lead 0.1 seconds past it,
    // when the first card is already dealt and the others are still to come.
    Run(ThiefPanel::RevealSeconds - 0.2f);
    EXPECT_FALSE(boxes->endContent->ActiveSelf()) << "every card turns first";
    Run(0.3f);
    ASSERT_TRUE(boxes->endContent->ActiveSelf());
    EXPECT_EQ(boxes->finalList, kBox2);
    EXPECT_FALSE(boxes->btn_checkAndClose->Interactable()) << "while the cards are dealt out";
    EXPECT_EQ(Dealt(boxes).size(), 1u);
    Run(ThiefPanel::DealSeconds * ThiefPanel::BoxSize);
    EXPECT_EQ(Dealt(boxes), kBox2);
    EXPECT_EQ(Views<DrawCardSingle>(boxes->rowContentList[0]).size(), 3u);
    EXPECT_TRUE(boxes->btn_checkAndClose->Interactable());

    // A look at the boxes behind the result, and back.
    boxes->btn_hidden->Click();
    EXPECT_FALSE(boxes->hidden->ActiveSelf());
    EXPECT_FLOAT_EQ(boxes->img_endBG->GetColor().a, 0.f);
    EXPECT_TRUE(boxes->btn_showUp->GetNode()->ActiveSelf());
    EXPECT_FALSE(boxes->btn_hidden->GetNode()->ActiveSelf());
    boxes->btn_showUp->Click();
    EXPECT_TRUE(boxes->hidden->ActiveSelf());
    EXPECT_FLOAT_EQ(boxes->img_endBG->GetColor().a, ThiefPanel::BackdropAlpha);

    boxes->btn_checkAndClose->Click();
    Run(0.6f);
    EXPECT_EQ(Boxes(), nullptr);
    // 4 + 2 - 3 = 3. Taking the price from the last entry would find just two cards there and
    // leave a different total.
    EXPECT_EQ(Held(kPriceItem), 3) << "three of six burgers paid, though the last entry held two";
    EXPECT_EQ(Held(109), 2);
    for (const int32_t id : {111, 112, 113}) EXPECT_EQ(Held(id), 1) << id;
    EXPECT_EQ(Held(102), 0) << "nothing of the other box";
    EXPECT_EQ(Thief().CurrentStatus(), ThiefPanel::TradedToday);
    // The payload is emptied together with the status change, so the traded boxes are not left
    // behind in the record.
    EXPECT_EQ(Thief().ExtraCount(), "");
    EXPECT_EQ(Thief().Like(), like + ThiefPanel::DealLike);
    EXPECT_NE(Popup(), nullptr) << "the favour change shows";
}

TEST_F(ThiefPanelTest, AFateRefillCostsTheCurrentPriceAndRaisesItAndTooLittleFateChangesNothing) {
    // Without any fate the refill must be refused after the confirmation, with payload and price
    // untouched.
    DataManager::GetPlayerModel()->set_fatecount(0);
    const int32_t cost = RefillCost();
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    boxes->btn_reRadom->Click();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->txt_content->GetText(), "是否消耗" + std::to_string(cost) + "点命运之砂进行刷新?");
    Dialog()->btn_confirm->Click();
    Run(0.6f);
    EXPECT_EQ(screentest::OpenNotices().back(), "命运之砂数量不足！");
    EXPECT_EQ(Thief().ExtraCount(), kPayload);
    EXPECT_EQ(RefillCost(), cost);

    // Fetched once and read again after the refills; the pointer leads to the live record, so the
    // old count has to be kept in a separate variable.
    const ProtoBuf::AchieveData* achievement = DataManager::PlayerProxy->ReturnAchievementInfo(AchieveType::给我上好货);
    ASSERT_NE(achievement, nullptr);
    const int32_t counted = achievement->count();
    // The first refill takes cost and leaves 5, and the second takes cost + 1. That is covered
    // only while the starting price is at most 4, so a higher starting price needs more fate here.
    DataManager::GetPlayerModel()->set_fatecount(static_cast<float>(cost + 5));
    for (const int32_t paid : {cost, cost + 1}) {
        boxes->btn_reRadom->Click();
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->btn_confirm->Click();
        Run(0.6f);
        EXPECT_NE(Thief().ExtraCount(), kPayload) << paid;
        EXPECT_EQ(boxes->openTimes, 0) << paid;
        EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会4/4") << paid;
        EXPECT_EQ(boxes->box1SingleList.size(), ThiefPanel::BoxSize) << paid;
    }
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), static_cast<float>(5 - (cost + 1)));
    EXPECT_EQ(RefillCost(), cost + 2);
    EXPECT_EQ(achievement->count(), counted + 1) << "counted once a run";
    // Reads the written payload back and compares it with the screen, so the cards shown and the
    // cards stored are known to come from the same draw.
    const NpcPayload::ThiefBoxes drawn = NpcPayload::ReadThiefBoxes(Thief().ExtraCount());
    EXPECT_EQ(Ids(boxes->box1SingleList).front(), drawn.box1.front().id);
    EXPECT_EQ(boxes->priceId, drawn.priceId);

    // A refill while a chosen box is being turned over stops the choice: the old box is not
    // dealt out and the new boxes can be chosen.
    Bag(boxes->priceId, {boxes->price});
    // Exactly the current price, after the two refills have used up most of the fate. An equal
    // amount is enough to pay.
    DataManager::GetPlayerModel()->set_fatecount(static_cast<float>(RefillCost()));
    boxes->btn_choose1->Click();
    // Half a second falls inside the reveal, so the choice is still pending when the refill is
    // confirmed.
    Run(0.5f);
    boxes->btn_reRadom->Click();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->btn_confirm->Click();
    // Counted from the confirmation, a full reveal time passes, so a choice that had not been
    // stopped would have opened the result by now.
    Run(ThiefPanel::RevealSeconds);
    EXPECT_FALSE(boxes->endContent->ActiveSelf());
    EXPECT_TRUE(boxes->finalList.empty());
    EXPECT_TRUE(boxes->btn_choose1->Interactable());
    EXPECT_TRUE(boxes->btn_close->Interactable());
    EXPECT_FALSE(boxes->box1SingleList[0]->IsFaceUp());
}

// The simulated video service behind the real gate, with a network that answers.
class ThiefPanelVideoTest : public ThiefPanelTest {
protected:
    testsupport::LocalHttpServer server;

    void SetUp() override {
        ThiefPanelTest::SetUp();
        const std::string path = (dir / "settings.json").string();
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before Load reads it.
        std::ofstream(path) << R"({"startup": {"isOpenAD": true}})";
        GameSettings::Load(path);
        server.Start();
        // The probe address is set before InitSdk, so the network check meets the local server and
        // the test needs no outside connection.
        SDKManager::Instance().network.SetProbe(server.Url("/"));
        SDKManager::Instance().InitSdk();
        Run(SimulatedRewardedVideo::kLoadSeconds + 0.1f);
    }
    void TearDown() override {
        // Load is static and its settings outlast the test, so the video switch is replaced before
        // the base class tears down.
        GameSettings::Load((dir / "defaults.json").string());
        ThiefPanelTest::TearDown();
    }
    RewardVideoPanel* Video() { return dynamic_cast<RewardVideoPanel*>(manager.OpenedPanel(PoolType::RewardVideoPanel)); }
};

TEST_F(ThiefPanelVideoTest, AWatchedVideoRefillsTheBoxesWithoutFate) {
    const float fate = DataManager::PlayerProxy->FateCount();
    const int32_t cost = RefillCost();
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    boxes->btn_reRadom->Click();
    ASSERT_NE(Dialog(), nullptr);
    // The cancel button of this dialog is the way to the video, while confirm pays with fate.
    Dialog()->btn_cancel->Click();
    ASSERT_NE(Video(), nullptr);
    // One second before the end nothing may have changed yet; the following 1.5 seconds go half a
    // second beyond it.
    Run(SimulatedRewardedVideo::kVideoSeconds - 1);
    EXPECT_EQ(Thief().ExtraCount(), kPayload) << "not before the video ends";
    Run(1.5f);
    EXPECT_EQ(Video(), nullptr);
    EXPECT_NE(Thief().ExtraCount(), kPayload);
    EXPECT_EQ(boxes->txt_openTimes->GetText(), "翻牌机会4/4");
    EXPECT_EQ(boxes->box1SingleList.size(), ThiefPanel::BoxSize);
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), fate);
    EXPECT_EQ(RefillCost(), cost) << "a video refill leaves the fate price as it is";
}

TEST_F(ThiefPanelTest, TheWholePathFromTheYardByTapsEndsBackInTheYardWithoutASecondTrade) {
    Bag(kPriceItem, {kPrice});
    NPCSelectPanel* menu = OpenMenu(NPCType::Thief);
    ASSERT_NE(menu, nullptr);
    // A dialogue may have opened along with the menu; it is closed first when there is one.
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_TRUE(menu->obj_funButton->ActiveSelf());
    menu->btn_npcFun->Click();
    Run(0.6f);
    ThiefPanel* boxes = Boxes();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected) << "the menu released the lock when it handed over";
    EXPECT_EQ(boxes->GetNode()->Parent(), manager.GetParentOfPanel(PanelType::MainPanel));

    boxes->box1SingleList[0]->btn_card->Click();
    ChooseAndDealOut(boxes, true);
    boxes->btn_checkAndClose->Click();
    Run(0.6f);
    EventHappenPanel* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->btn_next->Click();
    Run(0.6f);
    EXPECT_EQ(Boxes(), nullptr);
    ASSERT_NE(Market(), nullptr);
    // The bag held exactly the price, so nothing is left of it.
    EXPECT_EQ(Held(kPriceItem), 0);
    for (const int32_t id : kBox1) EXPECT_EQ(Held(id), 1) << id;

    menu = OpenMenu(NPCType::Thief);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->obj_funButton->ActiveSelf()) << "one deal a day";
}

TEST_F(ThiefPanelTest, TheBoxesWithTheThiefsRefusalAndTheDealtOutResult) {
    // One burger of three, so the tap below brings the refusal onto the screen before the picture
    // is taken.
    Bag(kPriceItem, {1});
    ThiefPanel* boxes = OpenBoxes();
    ASSERT_NE(boxes, nullptr);
    boxes->btn_choose1->Click();
    Run(ThiefPanel::TypeSeconds + 0.2f);
    ASSERT_TRUE(boxes->obj_tips->ActiveSelf());
    screentest::ExpectTextsFit(boxes->GetNode());
    const eng::Renderer::Pixels browsing = screentest::RenderAndKeep(*engine, "thief_boxes.png");
    // In kPayload the first card of box 1 is face down and the second face up, so both sides are
    // in the same picture.
    const auto back = screentest::ColourAt(browsing, boxes->box1SingleList[0]->obj_back);
    const auto front = screentest::ColourAt(browsing, boxes->box1SingleList[1]->obj_front, 0.5f, 0.2f);
    EXPECT_NE(back, front) << "a face-down card looks unlike a turned one";

    // Adds a second entry of three beside the single burger, which makes the next choice payable.
    Bag(kPriceItem, {kPrice});
    ChooseAndDealOut(boxes, true);
    screentest::ExpectTextsFit(boxes->GetNode());
    const eng::Renderer::Pixels result = screentest::RenderAndKeep(*engine, "thief_result.png");
    // Sampled close to the side of the backdrop, away from the dealt cards in the middle; a sum
    // below 180 means the three channels average less than 60.
    const auto edge = screentest::ColourAt(result, boxes->img_endBG, 0.02f, 0.5f);
    EXPECT_LT(edge[0] + edge[1] + edge[2], 3 * 60) << "the boxes are dimmed behind the result";
}

}  // namespace
