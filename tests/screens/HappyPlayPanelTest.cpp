// The daily pass over a save of the shipped tables, with the network date and the reachability
// probe on a local server: switched on by the video from the start menu, its claim paid once per
// network day across restarts, the claim's failures, the pass bought in the yard, and the
// picture of the page.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ScreenFixture.h"
#include "game/data/SDKManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/StartPanel.h"
#include "game/story/HappyPlayPanel.h"
#include "support/ClosedPort.h"
#include "support/LocalHttpServer.h"
#include "support/StepUntil.h"
#include "tests/data/ShippedSaveFixture.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

constexpr int64_t kNoon = 1736942400;  // Wed, 15 Jan 2025 12:00:00 GMT
constexpr int64_t kDay = 86400;
constexpr const char* kNoonDate = "Wed, 15 Jan 2025 12:00:00 GMT";

// The instant as an HTTP date header.
std::string HttpDate(int64_t stamp) {
    // The stamp is broken down in GMT, so the text does not depend on the machine's time zone:
    // kNoon + 3600 gives "Wed, 15 Jan 2025 13:00:00 GMT".
    const std::time_t t = static_cast<std::time_t>(stamp);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

// The local midnight that starts the local day of the instant.
int64_t LocalMidnight(int64_t stamp) {
    const std::time_t t = static_cast<std::time_t>(stamp);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // A value of -1 lets mktime work out summer time for midnight itself. The flag localtime_r
    // filled in belongs to the given instant, and on a day when the clocks change it could put
    // midnight an hour off.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// The date page and the reachability probe on 127.0.0.1; the date it answers can change.
// Every answer closes its connection, so that stopping the server waits for no idle one.
class DatePage {
public:
    DatePage() {
        // The handler reads the date on a server thread while the test may replace it through
        // Answer, so both sides take the same mutex.
        server.Get("/date", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            Reply(response, date);
        });
        // The empty braces make an empty optional, so Reply leaves the Date header out.
        server.Get("/nodate", [](const httplib::Request&, httplib::Response& response) { Reply(response, {}); });
        server.Get("/baddate", [](const httplib::Request&, httplib::Response& response) {
            Reply(response, "yesterday, probably");
        });
        // The three seconds are far beyond the 300 ms limit the failure test sets on the page, and
        // long enough to close the page while its request is still pending.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.Delay(std::chrono::seconds(3));
            Reply(response, kNoonDate);
        });
        // The server starts after the four routes are in place, so no request can arrive before
        // its handler exists.
        server.Start();
    }
    // Takes effect from the next request to /date. The restart test calls it before opening the
    // menu, whose own fetch would otherwise read the previous case's date.
    void Answer(std::string text) {
        std::lock_guard lock(mutex);
        date = std::move(text);
    }
    testsupport::LocalHttpServer server;

private:
    static void Reply(httplib::Response& response, const std::optional<std::string>& date) {
        if (date) response.set_header("Date", *date);
        response.set_header("Connection", "close");
    }
    std::mutex mutex;
    std::string date = kNoonDate;
};

// Tests work on three things together: the player's record in the save, the panels opened through
// the manager, and the local page that plays the network clock. Changing the served date is how a
// test moves to another day; the machine's clock is not touched.
class HappyPlayPanelTest : public ShippedSaveFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();
    DatePage page;

    void SetUp() override {
        // The base fixture goes first, because the data load and the settings file written below
        // rely on what it prepares.
        ShippedSaveFixture::SetUp();
        ASSERT_TRUE(Data().InitialData());
        SettingConstant::LatestVersion = std::string(DataManager::ApplicationVersion());
        // The reachability probe and the date address are set apart, so a test can fail one and
        // leave the other working.
        SDKManager::Instance().network.SetProbe(page.server.Url("/"));
        UseDatePage("/date");
    }
    void TearDown() override {
        // The probe, the version and the settings are shared by the whole process. They are put
        // back so that a later test does not call a local server that is gone.
        SDKManager::Instance().network.ClearProbe();
        SettingConstant::LatestVersion.reset();
        GameSettings::Load((dir / "defaults.json").string());
        ShippedSaveFixture::TearDown();
    }

    // Videos are granted as they are asked for; the date comes from `path` of the page ("" : no page).
    void UseDatePage(const std::string& path) {
        const std::string url = path.empty() ? "" : page.server.Url(path);
        const std::string file = (dir / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Load reads it.
        std::ofstream(file) << R"({"startup": {"isOpenAD": false}, "network": {"dateUrl": ")" + url + R"("}})";
        GameSettings::Load(file);
    }
    // Turns seconds into frames of 1/60 s. The added half rounds to the nearest frame, where a
    // bare cast could drop one: 0.5 s gives 30 steps and 4 s gives 240.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }

    StartPanel* OpenMenu() {
        auto* menu = manager.OpenPanel<StartPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                   StartPanel::MakeArgs(Save().mutable_rolemodel()->mutable_role()));
        Run(0.5f);
        return menu;
    }
    // The menu's own fetch of the network date, when the pass is owned, answered.
    bool MenuDateRead(eng::Log::Capture& log) {
        // The log is the sign that the fetch has ended, and the three texts cover a good answer as
        // well as failed ones. The capture must exist before the menu opens, or the line may
        // already have passed.
        return testsupport::StepUntil(engine, [&] { return log.Contains("网络时间") || log.Contains("DATE") || log.Contains("无法获取服务器"); });
    }
    // Gives null when the page is not open, which the tests use to check that it has closed.
    HappyPlayPanel* Pass() { return dynamic_cast<HappyPlayPanel*>(manager.OpenedPanel(PoolType::HappyPlayPanel)); }
    HappyPlayPanel* OpenPass() {
        auto* pass = manager.OpenPanel<HappyPlayPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                      HappyPlayPanel::MakeArgs(&Player()));
        Run(0.5f);
        return pass;
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    void ClosePopup() {
        // Does nothing to the screen when no popup is open, so the cases that pay nothing can call
        // it too.
        if (EventHappenPanel* popup = Popup()) popup->Closed();
        Run(0.5f);
    }
    // Taps the claim and, when it is open, waits for its answer: the popup, or a notice.
    void Claim(HappyPlayPanel* pass) {
        // Read before the tap, because the tap may itself change the button. A closed claim gives
        // no answer, and waiting for one would just run into the time limit.
        const bool open = pass->btn_getFate->Interactable();
        pass->btn_getFate->Click();
        // The result of the wait is dropped on purpose of simplicity for callers, who check the
        // payment, the popup or the notice themselves.
        if (open) testsupport::StepUntil(engine, [&] { return Popup() || !screentest::OpenNotices().empty(); });
    }
    float Fate() const { return DataManager::PlayerProxy->FateCount(); }
    // Writes straight into the player's record and raises no event, so tests call it before they
    // open the page. A last claim of 0 stands for none so far.
    void OwnPass(bool claimOpen, int64_t lastClaim = 0) {
        Player().set_isbuyhappycard(true);
        Player().set_iscangethappyreward(claimOpen);
        Player().set_lasttimetogethappyreward(lastClaim);
    }

    // What the page should show in one state. The single usable flag holds for both the card
    // button and the fate button, which open and close together.
    struct Page {
        bool mark;
        bool usable;
        const char* button;
        const char* buttonColour;
        const char* fate;
    };
    static void ExpectPage(const HappyPlayPanel& pass, const Page& page) {
        EXPECT_EQ(pass.obj_adImage->ActiveSelf(), page.mark);
        EXPECT_EQ(pass.btn_getCard->Interactable(), page.usable);
        EXPECT_EQ(pass.btn_getFate->Interactable(), page.usable);
        EXPECT_EQ(pass.txt_curBtnStatus->GetText(), page.button);
        // FromHex gives an optional that is dereferenced unchecked, so the colours in the table
        // below must be well-formed hex.
        EXPECT_EQ(pass.txt_curBtnStatus->GetColor(), *eng::Color::FromHex(page.buttonColour));
        EXPECT_EQ(pass.txt_curFateStatus->GetText(), page.fate);
    }
    // The three states in the order a player meets them: pass off with the video mark, claim open,
    // claim taken. With the pass off the fate text already reads "can be claimed", the same as in
    // the open state, so the button text and the mark tell the two apart.
    static constexpr Page kOff{true, true, "免费激活", "#702D18", "可领取"};
    static constexpr Page kOpen{false, true, "领 取", "#702D18", "可领取"};
    static constexpr Page kTaken{false, false, "已领取", "#2B2B2B", "已领取"};
};

}  // namespace

// Follows one pass from the menu through the video and the claim to closing, with the same page
// open throughout, so each check also shows that the page redraws itself without being reopened.
TEST_F(HappyPlayPanelTest, FromTheStartMenuTheVideoSwitchesThePassOnAndTheClaimPaysTenFateOnce) {
    StartPanel* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->obj_happy->ActiveSelf()) << "the pass is not owned yet";
    menu->btn_happyPlay->Click();
    Run(0.5f);
    HappyPlayPanel* pass = Pass();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->player, &Player());
    ExpectPage(*pass, kOff);
    screentest::ExpectTextsFit(pass->GetNode());

    int switchedOn = 0;
    // The handler is kept in a variable because the same one has to be handed to RemoveListener
    // later. It counts into a local, so it must be gone before the test ends.
    const EventCenter::Handler count = [&switchedOn](const eng::Args&) { ++switchedOn; };
    EventCenter::AddListener(EventDef::GetHappyCard, count);
    // Rewards of every video type arrive on the same event. The page has to look at the type, and
    // a LifeHelp reward must leave the pass off.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::LifeHelp, std::nullopt));
    EXPECT_FALSE(Player().isbuyhappycard()) << "another video's reward";
    pass->btn_getCard->Click();  // advertising off: granted at once
    EventCenter::RemoveListener(EventDef::GetHappyCard, count);
    EXPECT_EQ(switchedOn, 1);
    EXPECT_TRUE(Player().isbuyhappycard());
    EXPECT_TRUE(Player().iscangethappyreward());
    ExpectPage(*pass, kOpen);
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::HappyPlay, std::nullopt));
    EXPECT_EQ(switchedOn, 1) << "the page stopped listening to videos once the pass was on";

    // Two quick taps make one claim.
    const float before = Fate();
    // With the pass on, the card button claims as well. Both taps fall before the engine steps, so
    // the second one meets a claim still in flight; the single request counted below proves it was
    // ignored.
    pass->btn_getCard->Click();
    pass->btn_getFate->Click();
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return Popup() != nullptr; }));
    Run(0.5f);
    EXPECT_EQ(page.server.RequestCount("/date"), 1);
    EXPECT_FLOAT_EQ(Fate(), before + 10);
    EXPECT_EQ(Popup()->txt_content->GetText(), "获得奖励");
    // The stamp saved is the served date, not the machine's time, so changing the device clock
    // does not move the claim.
    EXPECT_EQ(Player().lasttimetogethappyreward(), kNoon);
    EXPECT_FALSE(Player().iscangethappyreward());
    ExpectPage(*pass, kTaken);
    ClosePopup();
    // A tap on the taken claim must neither open a popup nor pay: the fate stays at the earlier
    // amount plus 10.
    pass->btn_getFate->Click();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FLOAT_EQ(Fate(), before + 10);

    pass->btn_close->Click();
    Run(0.5f);
    EXPECT_EQ(Pass(), nullptr);
    EXPECT_FALSE(menu->obj_happy->ActiveSelf()) << "the menu's mark follows the page as it closes";
}

// The claim flag is stored closed, and the menu opens it again after a restart by comparing the
// network date with the last claim. The cases run in order on one save, each starting from what
// the one before left.
TEST_F(HappyPlayPanelTest, TheClaimOpensAgainOnlyOnALaterNetworkDayAfterARestart) {
    OwnPass(true);
    HappyPlayPanel* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Claim(pass);
    // An assertion that stops the test, since the first two cases count their days from this
    // stamp.
    ASSERT_EQ(Player().lasttimetogethappyreward(), kNoon);
    ClosePopup();
    pass->Closed();
    Run(0.5f);
    // Restart reads the save back from disk, so the claim has to be written out first.
    ASSERT_TRUE(DataManager::Instance().FlushSaveData());

    // The third case is built around local midnight, since the day is a calendar day and not 24
    // hours. In a GMT zone this is 1736985600, so the claim is at 1736985540 and the start at
    // 1736985660: two minutes apart, yet a new day.
    const int64_t midnight = LocalMidnight(kNoon + kDay);
    struct Case {
        const char* what;
        int64_t lastClaim;  // 0: as the claim above left it
        int64_t now;
        bool opens;
    };
    // Each case restarts the game, whose menu reads the network date.
    const Case cases[] = {
        {"the same day", 0, kNoon + 3600, false},
        {"the next day", 0, kNoon + kDay, true},
        {"a claim at 23:59 and a start after midnight", midnight - 60, midnight + 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(Player().isbuyhappycard());
        // Replaces the claim left by the second case, made at noon of the same day, with one a
        // minute before midnight.
        if (c.lastClaim) {
            Player().set_lasttimetogethappyreward(c.lastClaim);
            Player().set_iscangethappyreward(false);
        }
        ASSERT_FALSE(Player().iscangethappyreward());
        page.Answer(HttpDate(c.now));
        // Capturing starts before the menu opens so that the line ending its date fetch cannot be
        // missed.
        eng::Log::Capture log;
        StartPanel* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(MenuDateRead(log));
        // One more frame after the log line, before the record and the menu's mark are read.
        engine.Step();
        EXPECT_EQ(Player().iscangethappyreward(), c.opens);
        EXPECT_EQ(menu->obj_happy->ActiveSelf(), c.opens);

        menu->btn_happyPlay->Click();
        Run(0.5f);
        pass = Pass();
        ASSERT_NE(pass, nullptr);
        ExpectPage(*pass, c.opens ? kOpen : kTaken);
        const float before = Fate();
        const int64_t claimedBefore = Player().lasttimetogethappyreward();
        Claim(pass);
        // The same call serves both outcomes: an open claim adds 10 and stores the served time, a
        // closed one leaves the fate and the stamp alone.
        EXPECT_FLOAT_EQ(Fate(), before + (c.opens ? 10 : 0));
        EXPECT_EQ(Player().lasttimetogethappyreward(), c.opens ? c.now : claimedBefore);
        EXPECT_FALSE(Player().iscangethappyreward());
        ClosePopup();
        pass->Closed();
        menu->Closed();
        Run(0.5f);
        // Saves this case's result for the Restart that begins the next one.
        ASSERT_TRUE(DataManager::Instance().FlushSaveData());
    }
}

// Each case breaks one link of the claim. Whatever the cause, the player must see one notice,
// receive nothing and keep the claim, so that a later try can succeed.
TEST_F(HappyPlayPanelTest, AClaimWithoutAUsableNetworkDateSaysWhyAndStaysOpen) {
    testsupport::ClosedPort closed;
    const std::string offline = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/";
    struct Case {
        const char* what;
        std::string datePath;
        bool reachable;
        const char* notice;
        const char* log;
    };
    // The first case keeps a working date page, so its failure comes from the probe alone. The
    // three in the middle end the same way, as a missing address, a missing header and unreadable
    // text all leave no date to use.
    const Case cases[] = {
        {"no network", "/date", false, "当前网络环境不稳定，请稍后再试", "无网络环境"},
        {"no date page set", "", true, "网络波动，请稍后再试...", "没有获取到key为DATE对应的Value值..."},
        {"a reply without a date", "/nodate", true, "网络波动，请稍后再试...", "没有获取到key为DATE对应的Value值..."},
        {"a date that does not read", "/baddate", true, "网络波动，请稍后再试...", "没有获取到key为DATE对应的Value值..."},
        {"no answer in time", "/slow", true, "无法连接网络，请稍后再试", "无法获取服务器"},
    };
    // A last claim one day back, rather than 0, lets the checks tell an untouched stamp from a
    // cleared one.
    OwnPass(true, kNoon - kDay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDatePage(c.datePath);
        SDKManager::Instance().network.SetProbe(c.reachable ? page.server.Url("/") : offline);
        HappyPlayPanel* pass = OpenPass();
        ASSERT_NE(pass, nullptr);
        // Set after opening and before the tap. The local pages answer well within 300 ms, while
        // /slow takes 3 s and runs into the limit.
        pass->onlineTimeTimeout = std::chrono::milliseconds(300);
        const float before = Fate();
        eng::Log::Capture log;
        Claim(pass);
        // Compares the whole list, so a second notice for the same failure would fail too.
        EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_FLOAT_EQ(Fate(), before);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_TRUE(Player().iscangethappyreward());
        EXPECT_EQ(Player().lasttimetogethappyreward(), kNoon - kDay);
        ExpectPage(*pass, kOpen);
        pass->Closed();
        // Clears this case's notice. Left open, it would end the next case's wait at once and show
        // up in its list.
        manager.CloseAllSingleViewFromSelf(manager.GetParentOfPanel(PanelType::HitPanel));
        Run(0.5f);
    }
}

TEST_F(HappyPlayPanelTest, ClosingDuringTheClaimCancelsItAndPaysNothing) {
    OwnPass(true);
    UseDatePage("/slow");
    HappyPlayPanel* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    const float before = Fate();
    // Taps the button directly instead of calling Claim, which would wait for the answer; here the
    // page has to close while the request is pending.
    pass->btn_getFate->Click();
    pass->Closed();
    Run(4.f);
    // A cancelled claim leaves no trace: no fate, no popup, no notice, and the claim still open
    // for the next visit.
    EXPECT_FLOAT_EQ(Fate(), before);
    EXPECT_TRUE(Player().iscangethappyreward());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(screentest::OpenNotices().empty());
}

// The page with the pass off, kept in the build tree (screenshots/daily_pass.png): the ember
// ticket with its calendar leaf and fate star, the fate plate and the activation button with
// the video mark.
TEST_F(HappyPlayPanelTest, ThePageWithThePassOff) {
    HappyPlayPanel* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    screentest::ExpectTextsFit(pass->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "daily_pass.png");
    const eng::Node* ticket = pass->GetNode()->Find("content/img_card");
    ASSERT_NE(ticket, nullptr);
    // Sampled near the ticket's left edge at mid height. Ember means red well above blue: 200
    // against 100 passes, 150 against 80 does not.
    const auto body = screentest::ColourAt(pixels, ticket, 0.12f, 0.5f);
    EXPECT_GT(body[0], body[2] + 80) << "the ticket is ember";
    const auto mark = screentest::ColourAt(pixels, pass->obj_adImage, 0.5f, 0.5f);
    // A sum above 600 needs the three channels to average over 200, which a strongly coloured
    // pixel cannot reach.
    EXPECT_GT(mark[0] + mark[1] + mark[2], 600) << "the white play sign of the video mark";
}

// The pass bought in the yard by taps: the market's pass button opens the page, the video
// switches it on and the yard hands out the run's pass gift and hides its button.
class HappyPlayFromTheYardTest : public MarketYardFixture {};

TEST_F(HappyPlayFromTheYardTest, TheYardsPassButtonOpensThePageAndTheVideoPaysTheGift) {
    // No date address is written here, since this test switches the pass on but makes no claim.
    const std::string file = (dir.Path() / "settings.json").string();
    std::ofstream(file) << R"({"startup": {"isOpenAD": false}})";
    GameSettings::Load(file);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Run(0.6f);
    ASSERT_TRUE(market->obj_happyPlayBtn->ActiveSelf());
    SettingConstant::isSelected = true;  // the pass ignores the yard's lock
    market->btn_happyPlay->Click();
    Run(0.6f);
    auto* pass = dynamic_cast<HappyPlayPanel*>(manager.OpenedPanel(PoolType::HappyPlayPanel));
    ASSERT_NE(pass, nullptr);
    pass->btn_getCard->Click();
    EXPECT_TRUE(DataManager::PlayerProxy->IsBuyHappyCard());
    EXPECT_EQ(RoleRecord().ishappyplaycardget(), 1) << "the run's pass gift";
    // Checked without a step and with the page still open, so the yard has to react to the
    // switch-on itself and not to the page closing.
    EXPECT_FALSE(market->obj_happyPlayBtn->ActiveSelf());
    pass->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(manager.OpenedPanel(PoolType::HappyPlayPanel), nullptr);
    GameSettings::Load((dir.Path() / "defaults.json").string());
}
