// The yard over a run of the shipped game, with the curtain open as start-up opens it: the trip
// from the home screen and the first-appearance plot, the way home under the curtain with its
// rolls, the sub-screen lock, the newspaper, the refused exchange, the released gambler's notice,
// the texts and one picture of the yard in snow.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/NoticeSingleView.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/MaskPanel.h"
#include "game/market/GambelLeavePanel.h"
#include "game/market/MarketPanel.h"
#include "game/model/NpcProxy.h"
#include "game/story/PlotPanel.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

// Scripted uniform draws (running out fails the test: a roll nobody expected); every integer
// range gives its largest value, so a pickpocket takes the most StolenCount allows.
class RollScript : public RandomSource {
public:
    explicit RollScript(std::deque<float> values) : values_(std::move(values)) {}
    // Draws are handed out strictly in the order written, so a script has to follow the order in
    // which the game rolls.
    float Value() override {
        if (values_.empty()) throw std::logic_error("an unscripted roll");
        const float next = values_.front();
        values_.pop_front();
        return next;
    }
    // The upper bound is exclusive and the lower one is ignored: a range of 1 to 4 gives 3.
    int32_t Range(int32_t, int32_t max) override { return max - 1; }

private:
    std::deque<float> values_;
};

constexpr int32_t kFoodCard = 102;

class MarketPanelTest : public HomeScreenFixture {
protected:
    // Opened by SetUp on the HitPanel layer, so a test can look at its lock while the yard is
    // being covered.
    MaskPanel* curtain = nullptr;

    void SetUp() override {
        HomeScreenFixture::SetUp();
        // An empty bag, no temporary statuses and no pending call to the market mean that cards,
        // infection and plots appear only where a test adds them.
        RoleRecord().clear_bag();
        RoleRecord().clear_roletempstatuslist();
        WorldRecord().set_weather(0);
        WorldRecord().set_forcetomarket(0);
        SetNeeds(60, 60, 60, 60);
        curtain = manager.OpenPanel<MaskPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true, {});
        ASSERT_NE(curtain, nullptr);
    }
    // The lock is static and outlives a test; the infected-role test, for one, ends with it set.
    // The random generator is given the same seed HomeScreenFixture starts from.
    void TearDown() override {
        SettingConstant::isSelected = false;
        GameRandom::SetSeed(12);
        HomeScreenFixture::TearDown();
    }

    // Adding 0.5 rounds to the nearest whole frame, so 0.6 seconds is 36 steps of 1/60 and 4.5
    // seconds is 270.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    // Opens the yard directly, without the home screen's trip. The role is passed by address, so
    // the panel works on the same record the tests change.
    MarketPanel* OpenMarket() {
        return manager.OpenPanel<MarketPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                              MarketPanel::MakeArgs(&RoleRecord()));
    }
    MarketPanel* Market() { return dynamic_cast<MarketPanel*>(manager.OpenedPanel(PoolType::MarketPanel)); }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Counts requests to open, not panels now open, so a screen that was closed again still
    // counts. Tests turn recording on before the taps they want counted.
    size_t Requests(const std::string& name) const {
        size_t count = 0;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests()) count += request.name == name;
        return count;
    }
    // The popup's events as "text|key:value|...", in order; none without a popup.
    std::vector<std::string> Popups() {
        std::vector<std::string> shown;
        if (EventHappenPanel* popup = Popup())
            for (const EventData& event : popup->curEventDataList) {
                // A theft of one card becomes "被偷了|stolen:1"; an event without effects is its text
                // alone.
                std::string line = event.content;
                for (const auto& [key, value] : event.effectDic) line += "|" + key + ":" + value;
                shown.push_back(line);
            }
        return shown;
    }
    // Each call installs a new script, so values left from an earlier one never reach the next
    // trip.
    static void Script(std::deque<float> values) { GameRandom::SetSource(std::make_unique<RollScript>(std::move(values))); }
    // A reference into the role's hidden values, so assigning to it changes the chance the game
    // reads.
    static float& Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
    static void Odds(float theft, float pickpocket, float beating, float most) {
        Value(RoleHiddenValue::BeStolenProba) = theft;
        Value(RoleHiddenValue::StolenProba) = pickpocket;
        Value(RoleHiddenValue::BeatenByRobbers) = beating;
        Value(RoleHiddenValue::StolenCount) = most;
    }
};

TEST_F(MarketPanelTest, TheHomeScreensTripOpensTheYardAndACharactersFirstAppearancePlaysOnce) {
    // The pending visitor is stored as the number of its NPCType. Opening the yard answers it with
    // the plot and sets the field back to 0, which is why the second opening requests no plot.
    WorldRecord().set_forcetomarket(static_cast<int32_t>(NPCType::Gangs));
    manager.RecordOpenRequests(true);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    home->gm_toMarket->Click();
    Run(0.6f);
    MarketPanel* market = Market();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->role, &RoleRecord());
    EXPECT_EQ(Home(), nullptr);
    EXPECT_TRUE(DataManager::WorldProxy->IsInMarket());
    EXPECT_NE(manager.OpenedPanel(PoolType::PlotPanel), nullptr);
    EXPECT_EQ(WorldRecord().forcetomarket(), 0);

    market->Closed();
    ASSERT_NE(OpenMarket(), nullptr);
    EXPECT_EQ(Requests("PlotPanel"), 1u) << "the call is answered once";
}

TEST_F(MarketPanelTest, TheHomeButtonGoesHomeUnderTheCurtainWithTheFatigue) {
    // A draw equal to the chance counts as a hit, so even with odds of 0 the scripted draws are 1
    // and not 0. This job does not pickpocket, so two draws are enough.
    Odds(0, 0, 0, 0);
    Script({1, 1});  // no theft, no beating
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    // Set by hand because the yard was opened directly; the false checked later then has to come
    // from the way home.
    DataManager::WorldProxy->SetIsInMarket(true);
    market->btn_toHome->Click();
    // The curtain takes the taps from the moment the button is pressed, while the yard is still
    // open beneath it.
    EXPECT_TRUE(curtain->img_lock->raycastTarget);
    EXPECT_EQ(Market(), market) << "the yard stays until the screen is covered";
    Run(0.6f);
    EXPECT_EQ(Market(), nullptr);
    ASSERT_NE(Home(), nullptr);
    EXPECT_EQ(Home()->role, &RoleRecord());
    EXPECT_FALSE(DataManager::WorldProxy->IsInMarket());
    EXPECT_TRUE(Role().CheckIsStatusExist("劳累几率增加"));
    EXPECT_FALSE(SettingConstant::isSelected);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(MarketPanelTest, TheWayHomeRollsTheTheftThePickpocketAndTheBeating) {
    const std::string theft = "被偷了|stolen:";
    const std::string pocket = "咦？我的口袋里怎么多了点东西？|stole:";
    const std::string caught = "啧，偷卡被发现了。";
    const std::string beaten = "小子，交易市场的时候不跟我换卡，今天见你一次打你一次！|hp:-20";
    // Here most is StolenCount, theftRollLeft is whether the day's theft roll is still available
    // afterwards, and pickpocketed is the total the role has taken.
    struct Case {
        const char* what;
        int32_t cards;
        int32_t job;
        float most;
        std::deque<float> rolls;
        std::vector<std::string> popups;
        bool theftRollLeft;
        int32_t pickpocketed;
    };
    // Rolls run in the order theft, weight of the loss if the theft hits a bag of ten or more,
    // pickpocket for job 1003 only, then beating. In the second case 0.1 is within 0.5, 0.8 picks
    // a loss of one card, and 1 is above 0.3, so no beating follows.
    const Case cases[] = {
        {"nine cards: nothing worth taking, the day's roll stays", 9, 1001, 3, {0.1f, 1}, {}, true, 0},
        {"ten cards, the first weight", 10, 1001, 3, {0.1f, 0.8f, 1}, {theft + "1"}, false, 0},
        {"the second weight", 12, 1001, 3, {0.1f, 0.95f, 1}, {theft + "3"}, false, 0},
        {"five even from exactly ten", 10, 1001, 3, {0.1f, 1, 1}, {theft + "5"}, false, 0},
        {"a draw equal to the chance steals", 10, 1001, 3, {0.5f, 0.2f, 1}, {theft + "1"}, false, 0},
        {"a draw above the chance uses up the day's roll", 10, 1001, 3, {0.51f, 1}, {}, false, 0},
        {"pickpocket with 3.9 takes at most 3", 0, 1003, 3.9f, {0.6f, 0.5f, 1}, {pocket + "3"}, false, 3},
        {"pickpocket with 0 takes 1", 0, 1003, 0, {0.6f, 0.2f, 1}, {pocket + "1"}, false, 1},
        {"pickpocket caught", 0, 1003, 3, {0.6f, 0.7f, 1}, {caught}, false, 0},
        {"the beating", 0, 1001, 3, {0.6f, 0.3f}, {beaten}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoleRecord().clear_bag();
        if (c.cards > 0) Role().AddItem(kFoodCard, c.cards);
        RoleRecord().mutable_curjob()->set_jobid(c.job);
        // True means the day's roll is still to be had. Both flags are restored for each case
        // because a trip uses them up.
        RoleRecord().set_perdaybestolentimes(true);
        RoleRecord().set_perdaystolentimes(true);
        RoleRecord().set_totalstolencount(0);
        SetNeeds(60, 60, 60, 60);
        Odds(0.5f, 0.5f, 0.3f, c.most);
        MarketPanel* market = OpenMarket();
        ASSERT_NE(market, nullptr);
        // Installed after the yard is open, so the script covers the way home alone.
        Script(c.rolls);
        // Called directly instead of through the button, so the popups and flags can be read at
        // once without running frames for the curtain.
        market->ToHome();
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(RoleRecord().perdaybestolentimes(), c.theftRollLeft);
        EXPECT_EQ(RoleRecord().totalstolencount(), c.pickpocketed);
        // Other jobs never make this roll, so the flag says something only for 1003. It is used up
        // whether the pickpocket succeeds or is caught.
        if (c.job == 1003) {
            EXPECT_FALSE(RoleRecord().perdaystolentimes());
        }
        // Popup and home screen are closed so that the next case reads only its own events.
        if (EventHappenPanel* popup = Popup()) popup->Closed();
        if (ScorePanel* home = Home()) home->Closed();
    }
    // SetNeeds puts food back to 60 in every case, so this sees only the last one: 60 less 20 is
    // 40. The beating has to stay at the end of the table.
    EXPECT_EQ(RoleRecord().food().value(), 40) << "the beating costs 20 at once";
}

TEST_F(MarketPanelTest, ASecondTripHomeTheSameDayRollsOnlyTheBeatingUnlessTheBagWasTooSmall) {
    Odds(1, 0.5f, 0.3f, 3);
    RoleRecord().mutable_curjob()->set_jobid(1003);
    Role().AddItem(kFoodCard, 9);
    // Each roll once, in its order; an extra one runs out of the script.
    Script({0.1f, 0.9f, 0.9f, 0.1f, 0.5f, 0.9f, 0.2f});
    OpenMarket()->ToHome();  // too few cards; the pickpocket is caught; no beating
    EXPECT_TRUE(RoleRecord().perdaybestolentimes());
    EXPECT_FALSE(RoleRecord().perdaystolentimes());
    Role().AddItem(kFoodCard, 1);
    OpenMarket()->ToHome();  // the theft again, now of one card; no beating
    EXPECT_FALSE(RoleRecord().perdaybestolentimes());
    OpenMarket()->ToHome();  // only the beating, which hits
    // The popups of the earlier trips are not closed, so only the last event is compared.
    EXPECT_EQ(Popups().back(), "小子，交易市场的时候不跟我换卡，今天见你一次打你一次！|hp:-20");
}

TEST_F(MarketPanelTest, DuringTheTutorialTheWayHomeRollsNothingButStillTires) {
    // Certain odds, the pickpocket's job and twenty cards make every roll possible, so with the
    // empty script below a single draw would throw. Only the tutorial holds them back.
    Odds(1, 1, 1, 3);
    RoleRecord().mutable_curjob()->set_jobid(1003);
    Role().AddItem(kFoodCard, 20);
    FinishTutorial(false);
    // Unfinished steps alone are not relied on: a step is also put in progress, and the next line
    // confirms that the game now counts as being in the tutorial.
    DataManager::PlayerProxy->PutNewGuideOngoing(10011);
    ASSERT_TRUE(DataManager::PlayerProxy->IsGuide());
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Script({});
    market->ToHome();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(RoleRecord().perdaybestolentimes());
    EXPECT_TRUE(Role().CheckIsStatusExist("劳累几率增加"));
}

TEST_F(MarketPanelTest, TheLockTurnsEntriesAndTheWayHomeAwayAndAScreenThatCannotOpenReleasesIt) {
    manager.RecordOpenRequests(true);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    // Sub-screens take and release the lock through this event, so the test can hold it without
    // opening one.
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{true});
    ASSERT_TRUE(SettingConstant::isSelected);
    market->btn_order->Click();
    market->ToHome();
    EXPECT_EQ(Requests("OrderPanel"), 0u);
    EXPECT_EQ(Market(), market) << "the way home waits for the sub-screen";

    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
    market->btn_order->Click();
    EXPECT_EQ(Requests("OrderPanel"), 1u);
    EXPECT_TRUE(SettingConstant::isSelected) << "the order board holds the lock while it is open";
    manager.OpenedPanel(PoolType::OrderPanel)->Closed();
    EXPECT_FALSE(SettingConstant::isSelected);
    market->btn_changeCard->Click();
    EXPECT_EQ(Requests("SwitchCardPanel"), 1u);
    EXPECT_TRUE(SettingConstant::isSelected) << "the card exchange holds the lock while it is open";
    manager.OpenedPanel(PoolType::SwitchCardPanel)->Closed();
    EXPECT_FALSE(SettingConstant::isSelected);
    // The lock is taken for the entry before it is known whether the screen opens. If a failed
    // opening kept it, every later tap in the yard would be refused.
    MarketPanel::OpenLockedEntry("NoSuchPanel", {});
    EXPECT_FALSE(SettingConstant::isSelected) << "a screen that cannot open releases the lock";

    market->btn_happyPlay->Click();
    // The first tap came with the lock free and the next comes with it held; both must be counted.
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{true});
    market->btn_happyPlay->Click();
    EXPECT_EQ(Requests("HappyPlayPanel"), 2u) << "the daily pass ignores the lock";

    market->Closed();
    EXPECT_FALSE(SettingConstant::isSelected) << "closing the yard clears the lock";
}

TEST_F(MarketPanelTest, TheReleasedGamblersMarkerOpensHisNoticeUnderTheLockEveryTime) {
    // The status is set before the yard opens, and the end of the test also opens the yard anew
    // after changing it, so the marker is judged on a fresh opening.
    DataManager::WorldProxy->GetNpc(NPCType::Gambler)->SetCurrentStatus(NpcProxy::GamblerReleased);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(market->btn_gambelLeaveBtn->GetNode()->ActiveSelf());
    // The second tap shows that closing the notice leaves the marker usable and the lock free to
    // be taken again.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        market->btn_gambelLeaveBtn->Click();
        auto* notice = dynamic_cast<GambelLeavePanel*>(manager.OpenedPanel(PoolType::GambelLeavePanel));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(SettingConstant::isSelected);
        screentest::ExpectTextsFit(notice->GetNode());
        Run(0.5f);  // the close button waits for the opening
        notice->btn_close->Click();
        Run(0.5f);
        EXPECT_FALSE(SettingConstant::isSelected);
    }
    market->Closed();
    DataManager::WorldProxy->GetNpc(NPCType::Gambler)->SetCurrentStatus(0);
    EXPECT_FALSE(OpenMarket()->btn_gambelLeaveBtn->GetNode()->ActiveSelf());
}

TEST_F(MarketPanelTest, TheNewspaperLiesFromDayFiveWithItsMarkerOnSundays) {
    struct Case {
        int32_t day, weekday;
        bool paper, marker;
    };
    // Day 4 is a Sunday and still has no paper, so the day limit comes before the weekday. Day 5
    // has the paper without its marker, and day 12, a Sunday, has both.
    for (const Case& c : {Case{4, 7, false, false}, Case{5, 3, true, false}, Case{12, 7, true, true}}) {
        SCOPED_TRACE(c.day);
        WorldRecord().set_day(c.day);
        WorldRecord().set_date(c.weekday);
        MarketPanel* market = OpenMarket();
        ASSERT_NE(market, nullptr);
        EXPECT_EQ(market->newsPaper->ActiveSelf(), c.paper);
        // Without the paper the marker's own state is not checked.
        if (c.paper) {
            EXPECT_EQ(market->newsPaperTopic->ActiveSelf(), c.marker);
        }
        market->Closed();
    }
}

TEST_F(MarketPanelTest, NobodyTradesCardsWithAnInfectedRole) {
    manager.RecordOpenRequests(true);
    Role().AddTempStatus("感染");
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    // The notice appears with the lock free and with it held, so infection is checked before the
    // lock. The refusal must neither take a free lock nor release one held by another screen.
    for (bool locked : {false, true}) {
        SettingConstant::isSelected = locked;
        market->btn_changeCard->Click();
        EXPECT_EQ(SettingConstant::isSelected, locked);
    }
    EXPECT_EQ(Requests("SwitchCardPanel"), 0u);
    EXPECT_EQ(Requests("NoticeSingleView"), 2u);
}

TEST_F(MarketPanelTest, TheDailyPassBoughtInTheYardPaysItsCardsAndRedrawsTheOrders) {
    WorldRecord().set_thisweekcanrefreashordertimes(2);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    EventCenter::Call(EventDef::GetHappyCard, eng::Args{});
    // The count of 3 is what the event carries under getHappyItem; the week's refreshes drop from
    // 2 to 1 in the same call.
    EXPECT_EQ(Popups(), std::vector<std::string>{"畅玩卡每局奖励获取|getHappyItem:3"});
    EXPECT_EQ(RoleRecord().ishappyplaycardget(), 1);
    EXPECT_EQ(WorldRecord().thisweekcanrefreashordertimes(), 1) << "the redraw is one of the week's refreshes";
    // Compared with the pass's state instead of a fixed value: the button shows exactly while the
    // pass does not count as bought.
    EXPECT_EQ(market->obj_happyPlayBtn->ActiveSelf(), !DataManager::PlayerProxy->IsBuyHappyCard());
}

TEST_F(MarketPanelTest, TheYardInSnowFitsItsTextsAndShowsTheSnowfall) {
    WorldRecord().set_weather(1);
    // Day 5 with weekday 7 brings out both the newspaper and its marker, so the text check covers
    // the yard with them in it.
    WorldRecord().set_day(5);
    WorldRecord().set_date(7);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->xuehua1->IsEmitting());
    EXPECT_FALSE(market->storm1->IsEmitting());
    EXPECT_TRUE(market->img_scene1->HasSprite());
    screentest::ExpectTextsFit(market->GetNode());
    // The yard's first tutorial line comes over it; the picture is of the yard alone, after the frost.
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    Run(4.5f);
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "market_snow.png");
    ASSERT_GT(pixels.w, 0);
    // Samples one pixel at half the width and 85 percent of the height, which is row 850 of a
    // picture 1000 high. Moving the floor in the scene means moving this point.
    const uint32_t ground = pixels.At(pixels.w / 2, pixels.h * 17 / 20);
    // The shift binds before the mask, so this compares the pixel's top byte alone with 0x90,
    // which is 144.
    EXPECT_GT(ground >> 24 & 0xff, 0x90) << "the yard's floor lies under snow";
    market->Closed();
    // The emitters are read through the closed panel, so closing must stop the snow while leaving
    // the panel's objects alive.
    for (eng::ParticleEmitter* snow : {market->xuehua1, market->xuehua2}) EXPECT_FALSE(snow->IsPlaying());
}

}  // namespace
