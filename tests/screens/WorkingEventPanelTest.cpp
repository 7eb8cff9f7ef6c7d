// A character's work event over a run of the shipped game: the request with each option's costs
// and kinds of reward, the locks of the costs the role cannot pay (by the lock's cover and by the
// choice itself), the costs paid and the random rewards given into the save, the reward draws'
// bounds, the whole path from the yard's character and from the home screen's bubble, and the
// picture of the screen with one option locked.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/RandomSource.h"
#include "game/data/SaveFile.h"
#include "game/data/setting/WorkingEventSetting.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/PathConstant.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/MainPanelWorkingTipsSingle.h"
#include "game/market/WorkingEventPanel.h"
#include "game/model/WorkingEventOption.h"
#include "game/model/SpecialEventManager.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

using Bounds = std::vector<std::pair<int32_t, int32_t>>;

// Range draws answered by `pick` from the bounds asked for; the bounds are kept.
class RangePicks : public RandomSource {
public:
    // The function gets the same two bounds as the draw, so a test can choose an end of the range
    // or a fixed index without knowing the bounds beforehand.
    explicit RangePicks(std::function<int32_t(int32_t, int32_t)> pick) : pick_(std::move(pick)) {}
    Bounds asked;

    // A constant, because the tests here look at range draws only.
    float Value() override { return 0.f; }
    // The bounds are stored before pick_ is asked, in the order of the draws, so a test can check
    // how often and over what range the game drew. The upper bound is exclusive.
    int32_t Range(int32_t min, int32_t max) override {
        asked.emplace_back(min, max);
        return pick_(min, max);
    }

private:
    std::function<int32_t(int32_t, int32_t)> pick_;
};

constexpr int32_t kBurger = 104;

// Each test starts with the four needs at 80, 1000 in money and its own copy of row 1001, so the
// expected amounts can be worked out from these numbers.
class WorkingEventPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        SetNeeds(80, 80, 80, 80);
        RoleRecord().set_money(1000);
        // A copy, so that OpenWith can rewrite costs and rewards without touching the shipped
        // table.
        row = *DataManager::ReturnSettingByid<WorkingEventSetting>(1001);
    }

    // Draws answered by `pick`; the source stays readable until the next seed.
    RangePicks& Picks(std::function<int32_t(int32_t, int32_t)> pick) {
        // The reference is taken before ownership moves to GameRandom. It stays valid as long as
        // that source is in place, so it must not be read after another Picks or SetSeed.
        auto source = std::make_unique<RangePicks>(std::move(pick));
        RangePicks& picks = *source;
        GameRandom::SetSource(std::move(source));
        return picks;
    }
    static int32_t Low(int32_t min, int32_t) { return min; }
    // The largest value a draw can give, since the upper bound itself is excluded: for 5 to 15
    // this is 14.
    static int32_t High(int32_t, int32_t max) { return max - 1; }

    WorkingEventPanel* Event() { return dynamic_cast<WorkingEventPanel*>(manager.OpenedPanel(PoolType::WorkingEventPanel)); }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // The work event of `row` (a shipped row or one a test wrote), open and settled.
    WorkingEventPanel* OpenEvent(const WorkingEventSetting& shown) {
        // The panel receives the address of the row and keeps it as its config, so the row has to
        // outlive the panel. The tests pass the fixture's member or a row of the loaded table, not
        // a temporary.
        WorkingEventPanel* panel = manager.OpenPanel<WorkingEventPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                                        WorkingEventPanel::MakeArgs(&shown));
        Run(0.6f);
        return panel;
    }
    // A work event of the gang boss with those costs and rewards for option 1; option 2 is free.
    WorkingEventPanel* OpenWith(const std::string& need, const std::string& reward = "信用点$10") {
        // Changes the fixture's row in place, and the changes stay for later calls in the same
        // test. The default reward suits tests that look only at the costs.
        row.need1 = need;
        row.reward1 = reward;
        row.need2 = "";
        return OpenEvent(row);
    }
    // A tap with the pointer on the widget's centre: whatever lies on top there takes it.
    void Tap(const eng::Component* widget) {
        // Unlike Click, which goes straight to the button, this sends the press through the input
        // system. That is what lets the cover of a locked option catch the tap.
        const eng::Vec2 at = screentest::ScreenPoint(widget);
        engine->GetInput().PushDown(at);
        engine->GetInput().PushUp(at);
        engine.Step();
        Run(0.6f);
    }
    // The proxy is given a change and not a value, so the difference is passed: from 25 to 40 it
    // gets 15.
    static void SetLike(NPCType type, int32_t like) { Npc(type).ConfinemtChangeLike(like - Npc(type).Like()); }
    // Adds up the entries of one item, so the result does not depend on how the cards are split in
    // the bag.
    static int32_t Cards(int32_t itemId) {
        int32_t count = 0;
        for (int32_t entry : Role().EntryCounts(itemId)) count += entry;
        return count;
    }
    // The item views of the open popup: id and count.
    Bounds PopupItems() {
        // The popup must be open, since it is used without a check. Money appears among the items
        // under MoneyId, with the amount as its count.
        Bounds items;
        for (EventHappenItemSingle* item : Views<EventHappenItemSingle>(Popup()->itemContent))
            items.emplace_back(item->itemId, item->count);
        return items;
    }

    // A member and not a local variable because an open panel still points to it.
    WorkingEventSetting row;
};

TEST_F(WorkingEventPanelTest, TheRequestShowsEachOptionsCostsAndTheKindsOfItsRewards) {
    // 40 of 100 favour fills the heart to 0.4, which is checked below.
    SetLike(NPCType::Gangs, 40);
    WorkingEventPanel* event = OpenEvent(row);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->npcProxy, &Npc(NPCType::Gangs));
    EXPECT_EQ(event->txt_dialogue->GetText(), row.dialogue.value());
    EXPECT_EQ(event->txt_eventInfo->GetText(), row.eventInfo.value());
    EXPECT_EQ(event->txt_option1->GetText(), "卖力气搬");
    EXPECT_EQ(event->txt_option2->GetText(), "偷偷少搬点");
    // Costs are shown with icon and amount, one per line, whereas the rewards below name just the
    // kind, because their amounts are drawn when the option is chosen.
    EXPECT_EQ(event->txt_need1->GetText(), "<sprite=1>-15");
    EXPECT_EQ(event->txt_need2->GetText(), "<sprite=1>-5\n<sprite=3>-5");
    EXPECT_EQ(event->txt_reward1->GetText(), "煤炭\n<sprite=4>") << "rewards show no amounts";
    EXPECT_EQ(event->txt_reward2->GetText(), "煤炭");
    EXPECT_FALSE(event->obj_lock1->ActiveSelf());
    EXPECT_FALSE(event->obj_lock2->ActiveSelf());
    EXPECT_FLOAT_EQ(event->likeContent->FillAmount(), 0.4f);
    EXPECT_EQ(event->likeContent->GetSprite().texture, DataManager::DymanicProxy->RoleInfoUIList[0]->texture);
    EXPECT_FLOAT_EQ(event->npcAnimator->GetFloat("status"), -1.f);

    // At 100 the heart uses another sprite, so the panel is opened again to read it.
    SetLike(NPCType::Gangs, 100);
    event = OpenEvent(row);
    EXPECT_EQ(event->likeContent->GetSprite().texture, DataManager::DymanicProxy->RoleInfoUIList[1]->texture)
        << "the full heart at full favour";

    // Every shipped event fits its boxes.
    for (const WorkingEventSetting& shipped : DataManager::Instance().workingEvtList) {
        // The id is an optional field, so an empty text stands in for it in the trace.
        SCOPED_TRACE(shipped.id.value_or(""));
        event = OpenEvent(shipped);
        ASSERT_NE(event, nullptr);
        screentest::ExpectTextsFit(event->GetNode());
    }
}

TEST_F(WorkingEventPanelTest, ACostTheRoleCannotPayLocksItsOptionWithTheReasons) {
    struct Case {
        const char* need;
        float food, san, temperature;
        int32_t money;
        const char* reasons;  // empty: open
        const char* shown;
    };
    // A cost must leave something over: 10 food cannot pay 10, but 11 can. In the third row money
    // 180 and temperature 8 are used up exactly and are both named as reasons, while 50 sanity
    // easily pays 5. An amount without a minus sign locks as well, as 20 against 20 shows. A name
    // the game does not know never locks and is shown as written.
    const Case cases[] = {
        {"体力$-10", 10, 80, 80, 1000, "体力不足", "<sprite=1>-10"},
        {"体力$-10", 11, 80, 80, 1000, "", "<sprite=1>-10"},
        {"信用点$-180|温度$-8|精神$-5", 80, 50, 8, 180, "信用点不足,温度不足", "<sprite=4>-180\n<sprite=0>-8\n<sprite=3>-5"},
        {"精神$-30|饮水$-5", 80, 29, 80, 1000, "精神不足", "<sprite=3>-30\n<sprite=2>-5"},
        {"精神$20", 80, 20, 80, 1000, "精神不足", "<sprite=3>20"},
        {"力气$-999", 1, 1, 1, 0, "", "力气-999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        // Water stays at 80 in all cases, so the cost of 5 water is covered and is missing from
        // the reasons.
        SetNeeds(c.food, 80, c.san, c.temperature);
        RoleRecord().set_money(c.money);
        WorkingEventPanel* event = OpenWith(c.need);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->txt_need1->GetText(), c.shown);
        EXPECT_EQ(event->obj_lock1->ActiveSelf(), *c.reasons != '\0');
        EXPECT_EQ(event->txt_lock1->GetText(), c.reasons);
        // Option 2 has no costs in OpenWith, so a lock on option 1 must not spill over to it.
        EXPECT_FALSE(event->obj_lock2->ActiveSelf());
        EXPECT_EQ(event->txt_need2->GetText(), "");
    }
}

TEST_F(WorkingEventPanelTest, ALockedOptionIsRefusedAndTheOpenOneIsTaken) {
    // Option 1 costs 15 food, which is the whole amount and therefore locks it; option 2 costs 5
    // food and 5 sanity and stays open.
    SetNeeds(15, 80, 80, 80);
    Npc(NPCType::Gangs).SetIsHaveWorkingEvt(2);
    WorkingEventPanel* event = OpenEvent(row);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->obj_lock1->ActiveSelf());
    EXPECT_EQ(event->txt_lock1->GetText(), "体力不足");

    // Two ways to the locked option: the tap lands on the cover, and the direct call goes past the
    // cover, so the choice itself has to refuse too.
    Tap(event->btn_option1);
    event->ChooseOption(1);
    Run(0.6f);
    EXPECT_EQ(Event(), event) << "neither the tap on the lock nor the choice takes it";
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FLOAT_EQ(Role().Food(), 15.f);
    // The offer keeps its value of 2 after the refusal and drops to 0 only when an option is
    // taken.
    EXPECT_EQ(Npc(NPCType::Gangs).IsHaveWorkingEvt(), 2);

    const int32_t coal = Cards(114);
    Tap(event->btn_option2);
    EXPECT_EQ(Event(), nullptr);
    // 15 - 5 = 10 food, and sanity goes from 80 to 75.
    EXPECT_FLOAT_EQ(Role().Food(), 10.f);
    EXPECT_FLOAT_EQ(Role().San(), 75.f);
    // The draws are not fixed in this test, so a lower limit is checked and not an exact count.
    EXPECT_GE(Cards(114), coal + 3);
    EXPECT_EQ(Npc(NPCType::Gangs).IsHaveWorkingEvt(), 0);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->txt_content->GetText(), row.endContent2.value());
}

TEST_F(WorkingEventPanelTest, ChoosingPaysTheCostsAndGivesTheRewardsShownInThePopup) {
    WorkingEventPanel* event = OpenWith("体力$-10|信用点$-50|力气$-5", "信用点$10|汉堡$2|力气$5|精神$6");
    ASSERT_NE(event, nullptr);
    // Set after the panel is open, so that the list holds the draws made by the choice and none
    // made while opening.
    RangePicks& picks = Picks(High);
    event->btn_option1->Click();
    Run(0.6f);
    // 10 money draws from 5 up to but not including 15 and High gives 14; 2 burgers draw from 1 to
    // 4 and give 3. Then three draws follow, one per card, over a pool of one item. The unknown
    // name and the sanity reward ask for no draw.
    EXPECT_EQ(picks.asked, (Bounds{{5, 15}, {1, 4}, {0, 1}, {0, 1}, {0, 1}}))
        << "money from half to one and a half times, one card fewer to one more, each card drawn";
    EXPECT_FLOAT_EQ(Role().Food(), 70.f);
    // The fixed cost of 50 is taken in full and the drawn 14 is added: 1000 - 50 + 14 = 964.
    EXPECT_FLOAT_EQ(Role().Money(), 1000.f - 50.f + 14.f);
    EXPECT_EQ(Cards(kBurger), 3);
    EXPECT_EQ(Role().EntryCounts(kBurger).size(), 1u) << "the three burgers come as one entry";
    EXPECT_FLOAT_EQ(Role().San(), 86.f) << "a need named as a reward rises by its amount";
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->txt_content->GetText(), row.endContent1.value());
    EXPECT_EQ(PopupItems(), (Bounds{{EventHappenItemSingle::MoneyId, 14}, {kBurger, 3}}));
    // The popup gets the rewards for display after they have been booked; if it paid them too,
    // money would be 978 here.
    EXPECT_FLOAT_EQ(Role().Money(), 964.f) << "the popup shows the rewards without paying them again";
    EXPECT_EQ(Cards(kBurger), 3);
}

TEST_F(WorkingEventPanelTest, TheRewardDrawsKeepTheirBounds) {
    struct Case {
        const char* what;
        std::string reward;
        int32_t (*pick)(int32_t, int32_t);
        float money;           // gained
        Bounds items;          // in the popup
    };
    // For 1 the whole-number half is 0 and one and a half is 1, so 0 is the only possible draw.
    // Money of 0 still appears as an entry in the popup, while a card reward of 0 leaves the list
    // empty. For one card the count runs from 0 to 2.
    const Case cases[] = {
        {"money 10, the least", "信用点$10", Low, 5, {{-1, 5}}},
        {"money 10, the most", "信用点$10", High, 14, {{-1, 14}}},
        {"money 1 pays 0", "信用点$1", High, 0, {{-1, 0}}},
        {"one card, the least: none", "汉堡$1", Low, 0, {}},
        {"one card, the most: two", "汉堡$1", High, 0, {{kBurger, 2}}},
        {"the coal card", "煤炭卡$1", High, 0, {{114, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, so the gain is measured from 1000 and not from what the case
        // before left.
        RoleRecord().set_money(1000);
        WorkingEventPanel* event = OpenWith("", c.reward);
        ASSERT_NE(event, nullptr);
        // Replaces the source of the previous case, after the panel has opened and before the
        // choice draws.
        Picks(c.pick);
        event->ChooseOption(1);
        Run(0.6f);
        EXPECT_FLOAT_EQ(Role().Money(), 1000.f + c.money);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(PopupItems(), c.items);
        // The popup has to be gone before the next round, or Popup could find the old one.
        Popup()->Closed();
        Run(0.6f);
    }
}

TEST_F(WorkingEventPanelTest, ACardDrawTakesItsCardsFromTheNamedKindAndCountsEachIdOnce) {
    // Collects the expected pool from the item table, in table order. The order matters because
    // the draw is an index into the pool.
    const auto ids = [](const char* field, const char* value) {
        std::vector<int32_t> found;
        for (const ItemSetting& item : DataManager::Instance().itemList)
            if ((std::string(field) == "type" ? item.itemType : item.classis) == value) found.push_back(CommonUtil::ToInt32(item.id));
        return found;
    };
    struct Case {
        const char* name;
        std::vector<int32_t> pool;
    };
    const Case cases[] = {{"SR卡", ids("class", "SR")}, {"A卡", ids("class", "A")}, {"饮水卡", ids("type", "3")},
                          {"温度卡", ids("type", "6")}, {"镇定剂", {110}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.pool.empty());
        // The last index reaches the end of the pool, so a pool that is too short or sorted
        // differently leads to another card.
        const size_t last = c.pool.size() - 1;
        const int32_t before = Cards(c.pool.back());
        // The index is captured by value, since GameRandom still holds the function after this
        // round of the loop has ended.
        const RangePicks& picks = Picks([last](int32_t, int32_t) { return static_cast<int32_t>(last); });
        // The same card drawn three times comes back as one entry with the count 3, for example
        // 110&3/ for the last case. GetCard also puts the cards into the bag itself, as the next
        // check shows.
        EXPECT_EQ(WorkingEventPanel::GetCard(c.name, 3), std::to_string(c.pool.back()) + "&3/");
        EXPECT_EQ(Cards(c.pool.back()), before + 3);
        const std::pair<int32_t, int32_t> pool{0, static_cast<int32_t>(c.pool.size())};
        EXPECT_EQ(picks.asked, (Bounds{pool, pool, pool})) << "each card uniformly from the whole pool";
    }
    // Takes the fixed index out again, so the remaining calls run on a seeded source.
    GameRandom::SetSeed(3);
    for (const int32_t none : {0, -1}) EXPECT_EQ(WorkingEventPanel::GetCard("汉堡", none), "");
    EXPECT_EQ(WorkingEventPanel::GetCard("石头", 2), "") << "a name without cards gives nothing";
}

TEST_F(WorkingEventPanelTest, TheHelpButtonExplainsWorkEventsAndLeavingKeepsTheOffer) {
    Npc(NPCType::Gangs).SetIsHaveWorkingEvt(2);
    WorkingEventPanel* event = OpenEvent(row);
    ASSERT_NE(event, nullptr);
    event->btn_gameDesInfo->Click();
    Run(0.6f);
    auto* help = dynamic_cast<DesInfoPanel*>(manager.OpenedPanel(PoolType::DesInfoPanel));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->type, GameDesInfoType::工作事件);
    // Closed before the event's own button is pressed, so the help is no longer open over the
    // event.
    help->Closed();
    event->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Event(), nullptr);
    // Leaving is not a choice: the offer is still there and nothing was paid.
    EXPECT_EQ(Npc(NPCType::Gangs).IsHaveWorkingEvt(), 2);
    EXPECT_FLOAT_EQ(Role().Food(), 80.f);
}

TEST_F(WorkingEventPanelTest, TheWholePathFromTheYardsCharacterTakesTheEventIntoTheSave) {
    NpcProxy& guard = Npc(NPCType::Business);
    Present(NPCType::Business, true, 0, 2);
    // This call picks the event for the character, so WorkingEvtId can be read only after it.
    SpecialEventManager::Instance().GetWorkingEvt(NPCType::Business);
    const WorkingEventSetting& shown = *DataManager::ReturnSettingByid<WorkingEventSetting>(guard.WorkingEvtId());
    // Ties the character to the id 102, which is used further down to find his entry in the save.
    ASSERT_EQ(CommonUtil::ToInt32(shown.npcId), 102);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Run(0.6f);
    MarketNpcCtl* figure = Figure(market, NPCType::Business);
    ASSERT_TRUE(figure->workingContent && figure->workingContent->ActiveSelf()) << "the guard shows his work mark";

    figure->btn_click->Click();
    Run(0.6f);
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(Menu()->obj_workingButton->ActiveSelf());
    Tap(Menu()->btn_npcWork);
    WorkingEventPanel* event = Event();
    ASSERT_NE(event, nullptr);
    // Compares addresses: the panel must show the very row of the table that the character was
    // given.
    EXPECT_EQ(event->config, &shown);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);

    // The state before the choice is kept because the event was drawn; the expectations below are
    // built from its row and from the popup and not from fixed numbers.
    const float food = Role().Food(), water = Role().Water(), san = Role().San(), warmth = Role().Temperture();
    const int32_t bag = Role().CheckBagCardCount();
    Tap(event->btn_option1);
    ASSERT_EQ(Event(), nullptr);
    EventHappenPanel* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_content->GetText(), shown.endContent1.value());
    // Read while the popup is open, since its item views are needed for it.
    const Bounds items = PopupItems();
    Tap(popup->btn_next);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(figure->workingContent->ActiveSelf()) << "the mark is gone once the event is taken";

    // Writes the save and reads it back through a new SaveFile, so the checks below look at what
    // reached the disk and not at the running game's objects.
    ASSERT_TRUE(Data().FlushSaveData());
    const SaveLoadResult saved = SaveFile(PathConstant::GetProtobufSaveDataPath<ProtoBuf::SaveData>()).Load();
    ASSERT_TRUE(saved.data);
    const ProtoBuf::RoleData& role = saved.data->rolemodel().role();
    float needsPaid = 0;
    int32_t moneyPaid = 0;
    const WorkingEventOption taken(shown, 1);
    // Cost amounts carry their sign, so they are added: a cost of -15 food makes needsPaid -15.
    // Money is kept apart because it is not one of the four needs.
    for (const WorkingEventOption::Entry& cost : taken.Costs()) {
        if (cost.name == "信用点") moneyPaid += cost.amount;
        else needsPaid += static_cast<float>(cost.amount);
    }
    // The needs are compared as a sum, so it does not matter which of them the event charges. This
    // works as long as option 1 does not raise a need as a reward.
    EXPECT_FLOAT_EQ(role.food().value() + role.water().value() + role.san().value() + role.temperature().value(),
                    food + water + san + warmth + needsPaid);
    int32_t cards = 0, money = 0;
    // The popup's entries are split by MoneyId into money and cards, because the save keeps the
    // two in different places.
    for (const auto& [id, count] : items) (id == EventHappenItemSingle::MoneyId ? money : cards) += count;
    EXPECT_EQ(role.money(), 1000 + moneyPaid + money);
    int32_t savedCards = 0;
    for (const ProtoBuf::ItemData& entry : role.bag()) savedCards += entry.itemcount();
    EXPECT_EQ(savedCards, bag + cards);
    EXPECT_GT(cards + money, 0) << "the option pays something";
    for (const ProtoBuf::NpcData& npc : saved.data->worldmodel().npclist())
        if (npc.id() == 102) {
            EXPECT_EQ(npc.ishaveworkingevt(), 0);
        }

    NPCSelectPanel* menu = OpenMenu(NPCType::Business);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->obj_workingButton->ActiveSelf()) << "no second work event the same day";
}

TEST_F(WorkingEventPanelTest, TheHomeScreensBubbleOpensTheEventAndGoesWhenItIsTaken) {
    Present(NPCType::Thief, true, 0, 2);
    SpecialEventManager::Instance().GetWorkingEvt(NPCType::Thief);
    ASSERT_NE(Open(), nullptr);
    Run(0.6f);
    // Looks the bubbles up anew at each call, so the last check sees the screen after the event
    // has been taken.
    const auto bubbles = [this] { return Views<MainPanelWorkingTipsSingle>(Home()->npcWorkingContent1); };
    ASSERT_EQ(bubbles().size(), 1u);
    Tap(bubbles().front()->btn_openThisWorking);
    WorkingEventPanel* event = Event();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->npcProxy, &Npc(NPCType::Thief));
    // Called directly, since this test is about the bubble and not about tapping the option.
    event->ChooseOption(2);
    Run(0.6f);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(WorkingEventPanelTest, TheScreenWithOneOptionLocked) {
    const WorkingEventSetting& longest = *DataManager::ReturnSettingByid<WorkingEventSetting>(1003);
    // Less warmth and money than usual, chosen so that this row's second option is locked and its
    // reason is part of the picture.
    SetNeeds(80, 80, 80, 60);
    RoleRecord().set_money(100);
    SetLike(NPCType::Gangs, 30);
    WorkingEventPanel* event = OpenEvent(longest);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->obj_lock2->ActiveSelf());
    screentest::ExpectTextsFit(event->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "working_event.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
