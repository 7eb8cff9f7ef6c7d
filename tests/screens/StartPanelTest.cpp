// The start menu opened through the screen manager from the shipped template over a save of
// the shipped tables: new game or continue by the save's state, the version gate, the update
// reward, the links, the version check's bounded refetch and the network date from a local
// server.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ScreenFixture.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameSettings.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/StartPanel.h"
#include "support/ClosedPort.h"
#include "support/LocalHttpServer.h"
#include "support/StepUntil.h"
#include "tests/data/ShippedSaveFixture.h"

namespace {

// Opens the start menu through PanelManager over a loaded save, clicks its entries and reads the
// effects from the recorded open requests, the notices, the captured links and the save. The
// version settings are statics that outlast a test, so SetUp makes the running version the latest
// and TearDown clears them. Open can first prepare the pooled menu object, and it restarts the
// request record before returning, so later checks see only what follows the opening. The fetches
// are replaced by a stub or served by a local server.
const std::string kVersion(DataManager::ApplicationVersion());
constexpr const char* kBlocked = "当前版本已不可用，请前往更新最新版本";
constexpr const char* kNoDate = "无法连接网络，可能无法获取畅玩卡奖励。 请稍后再试";

class StartPanelTest : public ShippedSaveFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();
    std::vector<std::string> links;

    void SetUp() override {
        ShippedSaveFixture::SetUp();
        ASSERT_TRUE(Data().InitialData());
        // Links are collected instead of opened. The callback holds this fixture, so TearDown must
        // take it out again before the fixture dies.
        eng::Application::SetUrlOpener([this](std::string_view url) {
            links.emplace_back(url);
            return true;
        });
        // With the running version as the latest, the menu neither offers an update nor has to
        // fetch the version record; tests of those paths change it.
        SettingConstant::LatestVersion = kVersion;
        manager.RecordOpenRequests(true);
    }
    void TearDown() override {
        manager.RecordOpenRequests(false);
        eng::Application::SetUrlOpener({});
        SettingConstant::LatestVersion.reset();
        SettingConstant::WrongVersionList.clear();
        SettingConstant::UpdateApkReward.reset();
        SettingConstant::JoinGroupKey.reset();
        // Replaces whatever UseSettings loaded. It has to come before the base TearDown, since dir
        // belongs to the base fixture.
        GameSettings::Load((dir / "defaults.json").string());
        ShippedSaveFixture::TearDown();
    }

    void UseSettings(const std::string& json) {
        const std::string path = (dir / "settings.json").string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk when
        // Load reads it.
        std::ofstream(path) << json;
        GameSettings::Load(path);
    }
    ProtoBuf::RoleData& Role() { return *Save().mutable_rolemodel()->mutable_role(); }
    // Opens the menu; `before` sets up the pooled menu object first (its fields stay across
    // openings), which then opens again.
    StartPanel* Open(const std::function<void(StartPanel&)>& before = {}) {
        auto* menu = dynamic_cast<StartPanel*>(manager.OpenPanel(
            "StartPanel", manager.GetParentOfPanel(PanelType::MainPanel), true, StartPanel::MakeArgs(&Role())));
        // Preparing needs an object to work on, so the menu is opened once, changed, closed and
        // opened again. This relies on the pool returning the same object with its fields kept.
        // The first opening runs without the changes.
        if (menu && before) {
            before(*menu);
            menu->Closed();
            // Drops the notices raised by the first opening, which would otherwise be counted by
            // OpenNotices.
            manager.CloseAllSingleViewFromSelf(manager.GetParentOfPanel(PanelType::HitPanel));
            auto* again = dynamic_cast<StartPanel*>(manager.OpenPanel(
                "StartPanel", manager.GetParentOfPanel(PanelType::MainPanel), true, StartPanel::MakeArgs(&Role())));
            EXPECT_EQ(again, menu) << "the menu comes back from the pool";
            menu = again;
        }
        manager.RecordOpenRequests(true);  // only what the menu asks for from here on
        return menu;
    }
    // The screens asked for, notices and popups left out.
    std::vector<std::string> Screens() const {
        std::vector<std::string> names;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests())
            if (request.name != "NoticeSingleView" && request.name != "EventHappenPanel") names.push_back(request.name);
        return names;
    }
    static std::string Picture(const StartPanel& menu) {
        return menu.btn_startGame->GetComponent<eng::Image>()->GetSprite().name;
    }
    // A run is in progress on the save, saved at home or at the market, its needs at 50; the tutorial steps
    // before the home screen's dialogues are done.
    void RunInProgress(bool atMarket) {
        Role().set_isnew(false);
        // A live role: the home screen ends a run whose sanity is at 0.
        for (ProtoBuf::AttributeData* need : {Role().mutable_food(), Role().mutable_water(), Role().mutable_san(),
                                              Role().mutable_temperature()})
            need->set_value(50);
        DataManager::WorldProxy->SetIsInMarket(atMarket);
        for (ProtoBuf::GuideData& step : *Player().mutable_guidedatalist())
            if (step.settingid() == 10008 || step.settingid() == 10009) step.set_status(1);
    }
};

}  // namespace

TEST_F(StartPanelTest, AFreshSaveOffersANewGameThatOpensTheModeChoice) {
    StartPanel* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Picture(*menu), "btn_action_xyx");
    screentest::ExpectTextsFit(menu->GetNode());
    menu->btn_startGame->Click();
    EXPECT_EQ(Screens(), std::vector<std::string>{"GameModelPanel"});
    EXPECT_TRUE(manager.OpenRequests().front().args.empty());
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(StartPanelTest, ContinueReopensTheMarketOrPlaysTheDialoguesAndOpensTheHomeScreen) {
    struct Case {
        bool atMarket;
        std::vector<std::string> screens;
    };
    // The home case must stay last: the dialogue checks after the loop read the request record
    // this round leaves behind.
    for (const Case& c : {Case{true, {"MarketPanel"}},
                          Case{false, {"DialoguePanel", "DialoguePanel", "DialoguePanel", "ScorePanel"}}}) {
        SCOPED_TRACE(c.atMarket ? "at the market" : "at home");
        RunInProgress(c.atMarket);
        // The status of each dialogue goes back to 0, so the home case has them all to play, and
        // the market case shows that it skips them even then.
        for (ProtoBuf::DialogGuideData& dialogue : *Player().mutable_dialogguidedatalist()) dialogue.set_status(0);
        // Stopped, so that music found playing later was started by this round.
        AudioManager::Instance().StopAudio(AudioSourceType::BGM);
        StartPanel* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Picture(*menu), "btn_action_ks");
        menu->btn_startGame->Click();
        // What the menu opens, up to the screen of the run; that screen's own openings follow.
        std::vector<std::string> opened = Screens();
        // Cuts off what the run's screen opens by itself. The minimum keeps resize from padding a
        // list that is too short with empty names.
        opened.resize(std::min(opened.size(), c.screens.size()));
        EXPECT_EQ(opened, c.screens);
        const auto run = std::find_if(manager.OpenRequests().begin(), manager.OpenRequests().end(),
                                      [&](const PanelManager::OpenRequest& r) { return r.name == c.screens.back(); });
        ASSERT_NE(run, manager.OpenRequests().end());
        const eng::Args& last = run->args;
        ASSERT_EQ(last.size(), 1u);
        // The screen receives a pointer to the role inside the save, not to a copy. any_cast
        // throws unless the stored type matches exactly.
        EXPECT_EQ(std::any_cast<ProtoBuf::RoleData*>(last[0]), &Role());
        // The yard plays its own music over the menu's.
        const AudioClipName music = c.atMarket ? AudioClipName::Market : AudioClipName::Home;
        EXPECT_TRUE(AudioManager::Instance().isAudioSourcePlaying(AudioSourceType::BGM, music));
        EXPECT_FALSE(menu->IsOpen());
    }
    // The dialogues in order; the second pays the day's money (the role value truncated).
    std::vector<int> ids;
    std::function<void()> pay;
    for (const PanelManager::OpenRequest& request : manager.OpenRequests()) {
        if (request.name != "DialoguePanel") continue;
        ids.push_back(CommonUtil::ToInt32(std::any_cast<const DialogueSetting*>(request.args[0])->id));
        // Takes the callback out of the request, so the payment can be run here without playing
        // the dialogue through.
        if (ids.back() == 10002) pay = std::any_cast<std::function<void()>>(request.args[1]);
    }
    EXPECT_EQ(ids, (std::vector<int>{10001, 10002, 10003}));
    ASSERT_TRUE(pay);
    DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::AmountOfMoneyPerDay] = 105.9f;
    const float before = DataManager::RoleProxy->Money();
    pay();
    // 105.9 a day pays 105: the fraction is cut off, not rounded up to 106.
    EXPECT_EQ(DataManager::RoleProxy->Money(), before + 105);
}

TEST_F(StartPanelTest, AFaultyVersionBlocksTheFourEntriesButNotTheLinksOrThePass) {
    // The running version sits second behind another one, so the whole list has to be searched.
    SettingConstant::WrongVersionList = {"0.1.0", kVersion};
    // A newer version exists, which is what keeps the store button usable while the game entries
    // are blocked.
    SettingConstant::LatestVersion = "99.0.0";
    SettingConstant::JoinGroupKey = "冬 夜&群";
    UseSettings(R"({"links": {"storeScheme": "yardstore", "storeHost": "store.example", "storeAppId": "4 2",
                              "chatGroupUrl": "https://chat.example/join?key="}})");
    RunInProgress(false);
    StartPanel* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isCanPlay);
    for (eng::Button* entry : {menu->btn_startGame, menu->btn_achievement, menu->btn_Fate}) entry->Click();
    // These two are called past the buttons, so the methods must hold the gate themselves. Three
    // clicks and two calls make the five notices expected below.
    menu->OpenAchievement();
    menu->NewGame();
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>(5, kBlocked));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->obj_fateGanTanHao->ActiveSelf()) << "the fate shop did not open";

    EXPECT_TRUE(menu->btn_updateApk->Interactable());
    menu->btn_updateApk->Click();
    menu->btn_joinQQ->Click();
    // Values are percent-encoded before they go into a link. The space in "4 2" becomes %20, and
    // the '&' in the group key becomes %26, since a bare one would end the parameter. Each Chinese
    // character turns into three escaped UTF-8 bytes.
    EXPECT_EQ(links, (std::vector<std::string>{"yardstore://store.example/app?app_id=4%202&source=outer",
                                               "https://chat.example/join?key=%E5%86%AC%20%E5%A4%9C%26%E7%BE%A4"}));
    // The daily pass stays open to a blocked version, and its request is the only one recorded.
    menu->btn_happyPlay->Click();
    EXPECT_EQ(Screens(), std::vector<std::string>{"HappyPlayPanel"});
    EXPECT_EQ(std::any_cast<ProtoBuf::PlayerModel*>(manager.OpenRequests().back().args[0]), &Player());
}

TEST_F(StartPanelTest, TheUpdateRewardIsPaidOncePerVersionAndOnlyWhenItIsTheLatest) {
    struct Case {
        std::optional<std::string> reward;
        float fate;
    };
    // An absent reward and an empty one both fall back to 10; "25" is read as the amount.
    for (const Case& c : {Case{std::nullopt, 10}, Case{"", 10}, Case{"25", 25}}) {
        SCOPED_TRACE(c.reward.value_or("(absent)"));
        SettingConstant::UpdateApkReward = c.reward;
        // The claim writes the running version into the save, so each round has to set an older
        // one again to earn the reward anew.
        Player().set_saveversion("0.9.0");
        StartPanel* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->txt_updateApk->GetText(), kVersion);
        EXPECT_FALSE(menu->btn_updateApk->Interactable());
        EXPECT_FALSE(menu->obj_Tips->ActiveSelf());
        ASSERT_TRUE(menu->obj_GetUpdateApkReward->ActiveSelf());
        const float before = DataManager::PlayerProxy->FateCount();
        menu->btn_GetUpdateApkReward->Click();
        // Measured as a difference, because the balance carries over from one round to the next.
        EXPECT_EQ(DataManager::PlayerProxy->FateCount(), before + c.fate);
        EXPECT_FALSE(menu->obj_GetUpdateApkReward->ActiveSelf());
        EXPECT_EQ(Player().saveversion(), kVersion);
        // The popup that may follow the claim is closed, so it does not stay over the menu opened
        // next.
        if (auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel))) popup->Closed();

        // Opened again on the same save: the stored version now equals the running one, and that
        // alone withholds a second payment.
        menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->obj_GetUpdateApkReward->ActiveSelf()) << "paid for this version";
    }
    // An older application than the latest: the store link and its mark, no reward.
    SettingConstant::LatestVersion = "99.0.0";
    Player().set_saveversion("0.9.0");
    StartPanel* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->txt_updateApk->GetText(), "有最新版");
    EXPECT_TRUE(menu->img_updateApkGnatanhao->GetNode()->ActiveSelf());
    EXPECT_TRUE(menu->obj_Tips->ActiveSelf());
    EXPECT_FALSE(menu->obj_GetUpdateApkReward->ActiveSelf());
}

TEST_F(StartPanelTest, WithoutALatestVersionTheRecordIsFetchedAFewTimesThenTheMenuStaysUsable) {
    SettingConstant::LatestVersion.reset();
    SettingConstant::WrongVersionList = {kVersion};
    int fetches = 0;
    bool fetchWorks = true;
    for (bool works : {true, false}) {
        SCOPED_TRACE(works ? "a record without the entry" : "no record");
        StartPanel* menu = Open([&](StartPanel& panel) {
            // Stands in for the download with a future that is already complete, so the count
            // depends on the menu's own retries and not on a network.
            panel.fetchOnlineRecord = [&] {
                ++fetches;
                eng::Promise<bool> done;
                done.SetValue(fetchWorks);
                return done.GetFuture();
            };
            // Reset here and not before Open, because the pooled menu keeps the stub: in the
            // second round its first opening already calls it and would be counted.
            fetches = 0;
            fetchWorks = works;
            SettingConstant::LatestVersion.reset();  // the first opening's real fetch gave the shipped record
        });
        ASSERT_NE(menu, nullptr);
        // 600 steps of 1/60 s are ten seconds of game time, in which the repeated fetches have to
        // come to an end.
        engine.Step(60 * 10, 1.f / 60);
        // A fetch that succeeds without bringing a latest version is repeated up to
        // kVersionFetches times; one that fails is not repeated.
        EXPECT_EQ(fetches, fetchWorks ? StartPanel::kVersionFetches : 1);
        EXPECT_TRUE(menu->isCanPlay);
        menu->btn_startGame->Click();
        EXPECT_EQ(Screens(), std::vector<std::string>{"GameModelPanel"});
    }
}

TEST_F(StartPanelTest, TheNetworkDateOpensTodaysClaimOnlyOnANewDay) {
    // The same moment as kDate in Unix seconds. Taking off 86400 gives noon of 14 January, a claim
    // made the day before.
    constexpr int64_t kNoon = 1736942400;  // Wed, 15 Jan 2025 12:00:00 GMT
    const char* kDate = "Wed, 15 Jan 2025 12:00:00 GMT";
    testsupport::LocalHttpServer server;
    server.Get("/date", [kDate](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", kDate);
    });
    server.Get("/nodate", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    // Answers after 3 s while the menu waits only 400 ms, so the menu gives up before the date
    // arrives.
    server.Get("/slow", [&server, kDate](const httplib::Request&, httplib::Response& response) {
        server.Delay(std::chrono::seconds(3));
        response.set_header("Date", kDate);
    });
    server.Start();
    // A port where connections are refused. The object stays alive through all cases so that the
    // port remains closed.
    testsupport::ClosedPort closed;
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/date";

    struct Case {
        const char* name;
        std::string url;
        int64_t lastClaim;
        bool opens;
        const char* notice;
    };
    // The notice belongs to a server that cannot be reached in time. One that answers without a
    // usable date opens no claim either, but says nothing to the player.
    const std::vector<Case> cases = {
        {"claimed yesterday", server.Url("/date"), kNoon - 86400, true, nullptr},
        {"never claimed", server.Url("/date"), 0, true, nullptr},
        {"claimed today", server.Url("/date"), kNoon, false, nullptr},
        {"no date", server.Url("/nodate"), kNoon - 86400, false, nullptr},
        {"refused", refused, kNoon - 86400, false, kNoDate},
        {"slow", server.Url("/slow"), kNoon - 86400, false, kNoDate},
    };
    // The pass is owned in every case, so the outcome depends on the date and the last claim
    // alone.
    Player().set_isbuyhappycard(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettings(R"({"network": {"dateUrl": ")" + c.url + R"("}})");
        Player().set_lasttimetogethappyreward(c.lastClaim);
        // A case that opens the claim sets this flag in the save, so it is cleared before the next
        // one.
        Player().set_iscangethappyreward(false);
        // Starts before the menu opens, so the log line that ends the wait cannot slip by.
        eng::Log::Capture log;
        StartPanel* menu = Open([](StartPanel& panel) { panel.onlineTimeTimeout = std::chrono::milliseconds(400); });
        ASSERT_NE(menu, nullptr);
            // The mark is hidden until the date has come; having the pass is not enough.
            EXPECT_FALSE(menu->obj_happy->ActiveSelf());
        // The answer takes real time, so the engine is stepped until one of the outcomes is logged
        // instead of for a fixed number of frames. The extra step after it lets the result reach
        // the menu.
        ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return log.Contains("无法获取服务器") || log.Contains("DATE") || log.Contains("网络时间"); }));
        engine.Step();
        EXPECT_EQ(Player().iscangethappyreward(), c.opens);
        EXPECT_EQ(menu->obj_happy->ActiveSelf(), c.opens);
        EXPECT_EQ(screentest::OpenNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // Menu and notices go before the next case, whose check compares the full list of open
        // notices.
        menu->Closed();
        manager.CloseAllSingleViewFromSelf(manager.GetParentOfPanel(PanelType::HitPanel));
    }
}

// The menu of a fresh save, kept in the build tree (screenshots/start_menu.png): the yard at
// night, the title, the warm new-game plate, three round entries with the marks of the fate shop
// and the daily pass, the store button with the version, the chat group.
TEST_F(StartPanelTest, TheFreshMenuPictureShowsItsEntriesAndMarks) {
    // The save is left untouched, so the latest version equals the running one, no run exists and
    // no pass is owned.
    StartPanel* menu = Open();
    ASSERT_NE(menu, nullptr);
    engine.Step(10, 1.f / 60);
    EXPECT_FALSE(menu->img_gantanhao->GetNode()->ActiveSelf());
    EXPECT_TRUE(menu->obj_fateGanTanHao->ActiveSelf());
    // The pass mark is lit here although there is nothing to claim; with the pass owned, as in the
    // date test, it starts out dark.
    EXPECT_TRUE(menu->obj_happy->ActiveSelf());
    EXPECT_FALSE(menu->obj_GetUpdateApkReward->ActiveSelf()) << "a new save is made by this version";
    screentest::ExpectTextsFit(menu->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "start_menu.png");
    // Takes a point as fractions of the widget's size, so the samples follow a widget that is
    // moved or resized.
    const auto at = [&](const eng::Component* widget, float fx, float fy) { return screentest::ColourAt(pixels, widget, fx, fy); };
    const auto plate = at(menu->btn_startGame, 0.9f, 0.5f);
    // Colours are judged by the distance between channels, 80 here, and not by exact values, so
    // small changes in shading pass.
    EXPECT_GT(plate[0], plate[2] + 80) << "the new-game plate is ember";
    const auto sky = at(menu, 0.1f, 0.95f);
    // The mean of the three channels has to stay below 40, which asks for darkness and leaves the
    // hue open.
    EXPECT_LT((sky[0] + sky[1] + sky[2]) / 3, 40) << "the night sky";
    const auto mark = at(menu->obj_fateGanTanHao->GetComponent<eng::Image>(), 0.25f, 0.5f);
    EXPECT_GT(mark[0], mark[1] + 80) << "the red mark of the fate shop";
}
