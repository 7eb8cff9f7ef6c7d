// The home screen's side of the night and of the market trip, over a run of the shipped game
// with the curtain open as start-up opens it: sleep through the curtain to the morning report
// and the next day's home screen, the revival night, the nights that end the run, the refusals
// and what comes before the sleep, the trip paid by the weather and the video instead of it.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/SDKManager.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventData.h"
#include "game/framework/GameSettings.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/MaskPanel.h"
#include "game/home/NewDayPanel.h"
#include "game/home/TempStatusSingle.h"
#include "game/model/NpcProxy.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

constexpr int32_t kSnow = 1;       // the shipped light snow: "temperature:-5"
constexpr int32_t kBlizzard = 3;   // the shipped blizzard: "temperature:-12|san:-5"

// Each test starts from the same state: an empty bag, no statuses, weather 0, all four needs at
// 60, and the home screen open under a lifted curtain. A test changes the records, clicks a button
// of the home screen and steps the engine with Run, since the night and the paid trip do their
// work some time after the click. What followed is read from the records, the widgets and the
// recorded open requests.
class ScorePanelNightTest : public HomeScreenFixture {
protected:
    MaskPanel* curtain = nullptr;
    ScorePanel* home = nullptr;

    // The records are set before Open, so the first drawing of the home screen already shows them.
    // Recording starts before the curtain opens; calling RecordOpenRequests(true) again starts an
    // empty list, which the two-trip test relies on to count each trip by itself.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        RoleRecord().clear_bag();
        RoleRecord().clear_roletempstatuslist();
        WorldRecord().set_weather(0);
        // The order of the arguments is food, water, sanity, temperature; the later tests change
        // one position to bring one need to its limit.
        SetNeeds(60, 60, 60, 60);
        manager.RecordOpenRequests(true);
        curtain = manager.OpenPanel<MaskPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true, {});
        ASSERT_NE(curtain, nullptr);
        home = Open();
        ASSERT_NE(home, nullptr);
    }
    // The loaded settings are static state that outlives a test. Loading the defaults here undoes
    // GrantVideosAtOnce, so that a following test does not get its videos granted at once; for
    // tests that never called it this changes nothing.
    void TearDown() override {
        GameSettings::Load((dir.Path() / "defaults.json").string());
        HomeScreenFixture::TearDown();
    }

    // Turns seconds into whole frames of 1/60 s: 1.4 gives 84 and 0.2 gives 12. The added half
    // rounds to the nearest frame, so a product just under a whole number does not lose one.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }

    // Advertising switched off: every video is granted as it is asked for.
    void GrantVideosAtOnce() {
        const std::string path = (dir.Path() / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads the file. A named stream would still be open, with its text
        // possibly unwritten.
        std::ofstream(path) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(path);
    }
    // Raises the reward event directly, with no video asked for. That lets a test send the reward
    // of another video, or one that comes after the offer is gone.
    static void Reward(ADRewardType type) {
        EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(type, std::nullopt));
    }

    // Returns the arguments of every recorded request for the named panel, in the order they were
    // made, so the size is the number of requests. Matching by name lets the tests check panels
    // whose types they do not include.
    std::vector<eng::Args> Requests(const std::string& name) const {
        std::vector<eng::Args> found;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests())
            if (request.name == name) found.push_back(request.args);
        return found;
    }
    // The texts of the events the open popup holds, in order; none without a popup.
    std::vector<std::string> PopupTexts() {
        std::vector<std::string> texts;
        if (EventHappenPanel* popup = Popup())
            for (const EventData& event : popup->curEventDataList) texts.push_back(event.content);
        return texts;
    }
    // These four look the panel up anew on each call and give null when it is not open, because a
    // dynamic_cast of null is null. They can therefore be used both to reach a panel and to check
    // that it has closed.
    NewDayPanel* Report() { return dynamic_cast<NewDayPanel*>(manager.OpenedPanel(PoolType::NewDayPanel)); }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    ConfirmPanel* Confirm() { return dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel)); }
    ADConfirmPanel* VideoOffer() { return dynamic_cast<ADConfirmPanel*>(manager.OpenedPanel(PoolType::ADConfirmPanel)); }
    // Reads whether the curtain's image takes the touches, not how dark it is. It is therefore
    // true from the click on, well before the screen is covered and the night runs.
    bool CurtainDown() const { return curtain->img_lock->raycastTarget; }

    static std::vector<std::string> StatusNames(ScorePanel& shown) {
        std::vector<std::string> names;
        for (TempStatusSingle* badge : Views<TempStatusSingle>(shown.statusContent)) names.push_back(badge->txt_statusName->GetText());
        return names;
    }
    // Builds the expected badge order from the record: new statuses are appended, so the walk goes
    // from the back, and those not available are left out. With an empty list the index starts at
    // -1 and the loop does not run.
    static std::vector<std::string> HeldVisibleNewestFirst() {
        std::vector<std::string> names;
        const auto& held = RoleRecord().roletempstatuslist();
        for (int i = held.size() - 1; i >= 0; --i)
            if (held[i].isavailable())
                names.push_back(DataManager::ReturnSettingByid<RoleStatusSetting>(held[i].id())->statusName.value());
        return names;
    }
};

TEST_F(ScorePanelNightTest, ASleepRunsTheNightUnderTheCurtainAndTheReportLeadsToTheNextDaysHomeScreen) {
    const int32_t day = DataManager::WorldProxy->GameDays();
    // Copied into a string of its own, because it is compared after the night has changed the
    // world's date.
    const std::string weekday(DataManager::WorldProxy->GameDate());

    home->btn_nextDay->Click();
    EXPECT_TRUE(CurtainDown());
    // The night is pinned between two moments after the click: nothing has changed after 84
    // frames, and after 12 more the day has advanced and the report is open. After another 0.3
    // seconds the curtain must let touches through again, or the report could not be used.
    Run(1.4f);
    EXPECT_EQ(DataManager::WorldProxy->GameDays(), day) << "the night waits until the screen is covered";
    EXPECT_EQ(Report(), nullptr);
    Run(0.2f);
    EXPECT_EQ(DataManager::WorldProxy->GameDays(), day + 1);
    EXPECT_NE(DataManager::WorldProxy->GameDate(), weekday);
    NewDayPanel* report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->info.isNewDay);
    EXPECT_LT(RoleRecord().food().value(), 60) << "the night cost something";
    Run(0.3f);
    EXPECT_FALSE(CurtainDown());

    Run(0.3f);  // the report's opening
    report->btn_close->Click();
    EXPECT_FALSE(report->IsOpen());
    // Closing the report uncovers the same home screen that was open before the sleep, so its
    // labels and bars must have been redrawn for the new day.
    EXPECT_EQ(Home(), home);
    EXPECT_EQ(home->txt_day->GetText(), std::to_string(day + 1) + "天");
    EXPECT_EQ(home->txt_date->GetText(), DataManager::WorldProxy->GameDate());
    // Needs run to 100 and a bar's fill to 1, so a need of 45 shows as 0.45. The values are read
    // after the night, from the same record the screen draws.
    const std::vector<std::pair<eng::Image*, float>> bars = {
        {home->food, RoleRecord().food().value()}, {home->water, RoleRecord().water().value()},
        {home->san, RoleRecord().san().value()}, {home->temperature, RoleRecord().temperature().value()}};
    for (const auto& [bar, value] : bars) EXPECT_FLOAT_EQ(bar->FillAmount(), value / 100) << bar->GetNode()->Name();
    EXPECT_EQ(StatusNames(*home), HeldVisibleNewestFirst());
    EXPECT_TRUE(Requests("GameOverPanel").empty());
}

TEST_F(ScorePanelNightTest, ANeedThatWouldNotLastWarnsFirstAndARevivalNightPutsEveryNeedAtItsBaseLine) {
    Role().SetReviveCount(1);
    SetNeeds(60, 1, 60, 60);
    // Called after SetNeeds because the screen was opened in SetUp with every need at 60.
    home->RoleUIInitial();

    home->btn_nextDay->Click();
    ConfirmPanel* warning = Confirm();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->hintData.content, "当前饮水过低，无法活到下一天了。是否继续？");
    EXPECT_FALSE(CurtainDown()) << "nothing happens before the choice";
    warning->btn_confirm->Click();
    // The time counts from the confirmation, not from the click on the button: the curtain has not
    // moved while the warning is open.
    Run(1.6f);

    ASSERT_NE(Report(), nullptr);
    Run(0.6f);  // the curtain lifts and the report has opened
    EXPECT_EQ(Role().ReviveCount(), 0);
    EXPECT_FLOAT_EQ(RoleRecord().water().value(), Hidden(RoleHiddenValue::Water_BaseLine));
    // Food was at 60 and in no danger, yet it too is put at its base line: the revival resets
    // every need, not just the one that ran out.
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), Hidden(RoleHiddenValue::Food_BaseLine));
    Report()->btn_close->Click();
    EXPECT_EQ(Report(), nullptr);
    EXPECT_FLOAT_EQ(home->water->FillAmount(), Hidden(RoleHiddenValue::Water_BaseLine) / 100);
    EXPECT_TRUE(Requests("GameOverPanel").empty());
}

TEST_F(ScorePanelNightTest, AnUnpaidDebtPlaysTheWardensPlotAloneAndTheMorningIsLeftToItsConfinement) {
    NpcProxy& warden = *DataManager::WorldProxy->GetNpc(NPCType::Boss);
    const int32_t dueDay = warden.ShowUpDay();
    // Dates are weekdays from 1 to 7, so the day before 1 is 7: a due day of 5 starts the test at
    // 4, a due day of 1 starts it at 7.
    WorldRecord().set_date(dueDay == 1 ? 7 : dueDay - 1);  // the night brings the warden's day
    warden.SetCurrentStatus(1);
    warden.SetExtraCount("5");
    // Emptied so that the single entry found after the night can only be the plot which that night
    // queued.
    WorldRecord().clear_notplayedplotlist();

    home->btn_nextDay->Click();
    Run(1.6f);
    ASSERT_EQ(WorldRecord().date(), dueDay);
    EXPECT_EQ(Requests("PlotPanel").size(), 1u) << "the debt plot only";
    EXPECT_EQ(WorldRecord().notplayedplotlist_size(), 1) << "kept until it is played";
    EXPECT_TRUE(Requests("NewDayPanel").empty()) << "the confinement opens its own report";
}

// How the run ends: the end-of-run check before the night (the SSR cards collected), or the
// night itself (food runs out with no revival left, after the warning).
struct RunEnd {
    const char* name;
    bool byTheNight;
};
class NightThatEndsTheRun : public ScorePanelNightTest, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(NightThatEndsTheRun, AsksForTheGameOverScreenAndNoReport) {
    // Food at 1 does not last the night and no revival is granted, so this case meets the warning
    // and has to confirm it. The other case puts exactly the required number of SSR cards into the
    // empty bag and ends with no warning.
    if (GetParam().byTheNight) SetNeeds(1, 60, 60, 60);
    else Role().AddItem(ScorePanel::SsrCardId, CommonUtil::ToInt32(Hidden(RoleHiddenValue::NeedSSRCount)));
    const int32_t day = DataManager::WorldProxy->GameDays();
    home->btn_nextDay->Click();
    if (GetParam().byTheNight) {
        ASSERT_NE(Confirm(), nullptr);
        Confirm()->btn_confirm->Click();
    }
    Run(2.f);
    EXPECT_EQ(Requests("GameOverPanel").size(), 1u);
    EXPECT_TRUE(Requests("NewDayPanel").empty());
    // The game-over screen replaces the ended run's world at once; no day of it has passed.
    EXPECT_LE(DataManager::WorldProxy->GameDays(), day);
    EXPECT_TRUE(Data().IsRunEnded());
    EXPECT_FALSE(CurtainDown());
}

INSTANTIATE_TEST_SUITE_P(
    ScorePanelNightTest, NightThatEndsTheRun,
    ::testing::Values(RunEnd{"SsrCardsCollected", false}, RunEnd{"FoodRunsOutWithNoRevival", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One situation at the moment of the click. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores and must be unique within the suite.
struct BeforeSleep {
    const char* name;
    int32_t weekday;  // the world's date: 7 is Sunday
    float underling;
    bool riot;
    int32_t cards;
    const char* popup;  // none: the curtain at once
};
class WhatComesBeforeTheSleep : public ScorePanelNightTest, public ::testing::WithParamInterface<BeforeSleep> {};

TEST_P(WhatComesBeforeTheSleep, ThePopupComesFirstAndTheSleepFollowsIt) {
    const BeforeSleep& c = GetParam();
    WorldRecord().set_date(c.weekday);
    DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::IsGetXiaoDi] = c.underling;
    DataManager::WorldProxy->SetIsInBaoDong(c.riot);
    if (c.cards) Role().AddItem(102, c.cards);
    // Checks that the date set above is read as the intended weekday; otherwise the Sunday cases
    // would prove nothing.
    ASSERT_EQ(DataManager::WorldProxy->GameDate() == "周日", c.weekday == 7);

    home->btn_nextDay->Click();
    if (!c.popup) {
        EXPECT_TRUE(PopupTexts().empty());
        EXPECT_TRUE(CurtainDown());
        return;
    }
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{c.popup});
    EXPECT_FALSE(CurtainDown());
    ASSERT_NE(Popup(), nullptr);
    Popup()->btn_next->Click();
    EXPECT_TRUE(CurtainDown()) << "the sleep follows the popup";
    if (c.riot) {
        EXPECT_EQ(Role().CheckBagCardCount(), 0) << "the robbery took all three";
    }
}

// The cases come in pairs that differ in one value: the same underling on day 7 and on day 3, the
// same riot with three cards and with two. The gift thus needs the Sunday, and the robbery does
// not happen with two cards.
INSTANTIATE_TEST_SUITE_P(ScorePanelNightTest, WhatComesBeforeTheSleep,
                         ::testing::Values(BeforeSleep{"SundayWithTheUnderling", 7, 2, false, 0, "大哥！小小心意不成敬意！"},
                                           BeforeSleep{"WeekdayWithTheUnderling", 3, 2, false, 0, nullptr},
                                           BeforeSleep{"RiotWithThreeCards", 3, 0, true, 3, "老弟，哥今天没卡了，你舍不得哥哥遭罪吧！"},
                                           BeforeSleep{"RiotWithTwoCards", 3, 0, true, 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScorePanelNightTest, ACharacterWaitingAtTheMarketBlocksTheSleepAndTheRiotBlocksTheTrip) {
    WorldRecord().set_forcetomarket(103);
    home->btn_nextDay->Click();
    EXPECT_FALSE(CurtainDown());
    EXPECT_TRUE(Confirm() == nullptr);

    // The forced visit to the market is still set here, and the riot blocks the trip all the same.
    DataManager::WorldProxy->SetIsInBaoDong(true);
    home->gm_toMarket->Click();
    EXPECT_FALSE(CurtainDown());
    EXPECT_TRUE(Requests("MarketPanel").empty());
}

TEST_F(ScorePanelNightTest, EveryTripPaysTheWeatherOnceThroughThePopupsAndTheDaysFirstOutingIsCounted) {
    WorldRecord().set_weather(kBlizzard);
    const int32_t outings = RoleRecord().totalgoouttimes();
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        if (trip > 0) home = Open();
        // Starts the list of requests afresh, so that exactly one market request is expected on
        // each trip instead of a running total.
        manager.RecordOpenRequests(true);
        home->gm_toMarket->Click();
        EXPECT_TRUE(CurtainDown());
        // The trip's curtain is quicker than the sleep's: the market is not yet asked for after
        // 0.4 seconds and is after 0.6.
        Run(0.4f);
        EXPECT_TRUE(Requests("MarketPanel").empty()) << "the market opens under the curtain";
        Run(0.2f);
        const std::vector<eng::Args> market = Requests("MarketPanel");
        ASSERT_EQ(market.size(), 1u);
        // The market gets a pointer to the live role record, not a copy. The any_cast throws if
        // the argument's type is anything other than exactly this pointer.
        EXPECT_EQ(std::any_cast<ProtoBuf::RoleData*>(market[0].at(0)), &RoleRecord());
        EXPECT_TRUE(DataManager::WorldProxy->IsInMarket());
        EXPECT_EQ(Home(), nullptr) << "the home screen closed";
        EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"温度降低", "精神降低"}));
        EXPECT_TRUE(RoleRecord().istodaygoout());
        EXPECT_EQ(RoleRecord().totalgoouttimes(), outings + 1);
        while (Popup()) Popup()->btn_next->Click();
        // Puts the role back home by hand, as no market screen does it here, so that the second
        // trip starts like the first.
        DataManager::WorldProxy->SetIsInMarket(false);
    }
    // The blizzard is paid on both trips, leaving 60 - 24 = 36 warmth and 60 - 10 = 50 sanity,
    // while the outing count rose by one in all.
    EXPECT_FLOAT_EQ(RoleRecord().temperature().value(), 60 - 2 * 12);
    EXPECT_FLOAT_EQ(RoleRecord().san().value(), 60 - 2 * 5);
}

// The video instead of the weather's cost: offered when the cost would empty the need; its
// reward listener hears only the market-trip video and is gone on every way out (paid, the
// video granted, the home screen closed), so no later reward sends the role to the market.
enum class WayOut { Paid, Video, HomeClosed };
class MarketVideo : public ScorePanelNightTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MarketVideo, TheListenerHearsOnlyTheTripsRewardAndIsGoneOnTheWayOut) {
    const WayOut out = GetParam();
    GrantVideosAtOnce();
    WorldRecord().set_weather(kSnow);
    // Light snow takes 5 and the warmth is 5, so paying would leave exactly 0. A cost equal to the
    // need already brings up the offer.
    SetNeeds(60, 60, 60, 5);  // the cost equals the body warmth
    const int32_t outings = RoleRecord().totalgoouttimes();

    home->gm_toMarket->Click();
    ADConfirmPanel* offer = VideoOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->hintData.content, "当前温度过低，前往市场将扣除大于当前温度的数值，是否继续？");
    EXPECT_EQ(offer->hintData.confirm, "是");
    EXPECT_EQ(offer->hintData.cancel, "耍赖不扣");
    EXPECT_FALSE(CurtainDown());
    // Sent while the offer is open and the listener is in place, so this checks that it tells the
    // rewards apart, not that it is absent.
    Reward(ADRewardType::DoubleCard);
    EXPECT_EQ(Home(), home) << "another video's reward is not the trip's";
    EXPECT_TRUE(Requests("MarketPanel").empty());

    switch (out) {
        case WayOut::Paid:
            offer->btn_confirm->Click();
            EXPECT_FLOAT_EQ(RoleRecord().temperature().value(), 0);
            EXPECT_TRUE(Data().IsRunEnded());
            EXPECT_EQ(Requests("GameOverPanel").size(), 1u);
            break;
        case WayOut::Video:
            // The cancel button is the one that asks for the video. With advertising off the
            // reward arrives within the click, so the market is requested without a step of the
            // engine and without the curtain.
            offer->btn_cancel->Click();
            EXPECT_EQ(Requests("MarketPanel").size(), 1u);
            EXPECT_TRUE(DataManager::WorldProxy->IsInMarket());
            EXPECT_EQ(Home(), nullptr);
            EXPECT_FLOAT_EQ(RoleRecord().temperature().value(), 5) << "no cost";
            EXPECT_EQ(RoleRecord().totalgoouttimes(), outings) << "no outing counted";
            EXPECT_TRUE(PopupTexts().empty());
            EXPECT_FALSE(CurtainDown());
            break;
        case WayOut::HomeClosed:
            offer->Closed();
            home->Closed();
            break;
    }
    // Taken after the way out, so the check below compares with what that way already requested:
    // one market for the video, none for the home screen closed.
    const size_t markets = Requests("MarketPanel").size();
    if (!Home()) {
        // A fresh home screen is open when the late reward arrives, so a listener left over from
        // the earlier visit would show itself by another market request or by closing this screen.
        home = Open();  // a later visit of the home screen
        ASSERT_NE(home, nullptr);
    }
    Reward(ADRewardType::ToMarket);
    EXPECT_EQ(Requests("MarketPanel").size(), markets) << "a later reward sends nobody to the market";
    EXPECT_EQ(Home(), home);
}

INSTANTIATE_TEST_SUITE_P(ScorePanelNightTest, MarketVideo, ::testing::Values(WayOut::Paid, WayOut::Video, WayOut::HomeClosed),
                         [](const auto& info) {
                             // Any value but the first two is named HomeClosed, so a new way out
                             // needs its own branch here: two tests of one suite may not share a
                             // name.
                             return info.param == WayOut::Paid ? "Paid" : info.param == WayOut::Video ? "Video" : "HomeClosed";
                         });

}  // namespace
