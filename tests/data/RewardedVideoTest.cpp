// Rewarded videos: the gate (advertising off, no network), the simulated service's overlay
// watched to the end or skipped, and the glue's rule that a reward pays once, only the latest
// request, and only while the screen that asked is open.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ScreenFixture.h"
#include "engine/platform/Application.h"
#include "game/data/SDKManager.h"
#include "game/data/SimulatedRewardedVideo.h"
#include "game/data/ToponADManager.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RewardVideoPanel.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/StreamingFilesCopy.h"
#include "support/ClosedPort.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"
#include "support/TestPaths.h"

namespace {

// A service that records what the glue asks of it and lets the test report rewards.
class RecordingService : public RewardedVideoService {
public:
    // One ShowAutoAd call as the glue made it, kept so that tests can compare the extras.
    struct Show {
        std::string placementId;
        std::map<std::string, std::string> extras;
    };
    // The answer to AutoLoadAdReady; with false the glue shows a loading notice and asks for no
    // show.
    bool ready = true;
    std::vector<std::string> scenarios;
    std::vector<Show> shows;
    Listener listener;

    void Init(const std::string&, const std::string&) override {}
    void SetLogDebug(bool) override {}
    void SetListener(Listener l) override { listener = std::move(l); }
    void AddAutoLoadPlacement(const std::string&) override {}
    bool AutoLoadAdReady(const std::string&) override { return ready; }
    void EntryScenario(const std::string&, const std::string& scenarioId) override { scenarios.push_back(scenarioId); }
    // Ids count from 1, since the size is read after the push: the first show is 1, the second 2.
    // The tests rely on this when they report a reward by number.
    ShowId ShowAutoAd(const std::string& placementId, const std::map<std::string, std::string>& extras) override {
        shows.push_back({placementId, extras});
        return shows.size();
    }
    // The service's reward for a show, from a thread of its own.
    void RewardFromAnotherThread(ShowId show) {
        // SetListener must have been called first. The join means the callback has returned before
        // the test goes on, so a test can look at the state between the report and the next engine
        // step without a race.
        std::thread([this, show] { listener.onReward({"", show, ""}); }).join();
    }
};

class RewardedVideoTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();
    std::vector<SDKManager::AdReward> rewards;

    void SetUp() override {
        std::string error;
        // The folders are set before the bundles are copied, because the copy works between the
        // two. A failure of either step ends the set-up at once.
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);  // the shipped bundles, as start-up copies them
        SetAdvertising(true);
        // Each reward event is turned into an AdReward and kept in order, so a test can check both
        // what was paid and how often.
        EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler([this](const eng::Args& args) {
                                     rewards.push_back(SDKManager::Reward(args));
                                 }));
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        EventCenter::RemoveAllListener(EventDef::AdReward);
        GameSettings::Load((dir / "defaults.json").string());
    }

    // Writes a small settings file such as {"startup": {"isOpenAD": true}} and loads it. The
    // temporary stream closes at the end of its statement, so Load sees the whole text.
    void SetAdvertising(bool on) {
        const std::string path = (dir / "settings.json").string();
        std::ofstream(path) << R"({"startup": {"isOpenAD": )" << (on ? "true" : "false") << "}}";
        GameSettings::Load(path);
    }
    // Null when the overlay is not open, which the tests use to check that no video is playing.
    RewardVideoPanel* Overlay() { return dynamic_cast<RewardVideoPanel*>(manager.OpenedPanel(PoolType::RewardVideoPanel)); }
    // Steps whole frames of 1/60 second and drops a fraction of a frame: 2 seconds are 120 steps.
    // No real time is waited for.
    void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 60), 1.f / 60); }
};

// The simulated service behind the real gate, with a network that answers.
class SimulatedVideoTest : public RewardedVideoTest {
protected:
    testsupport::LocalHttpServer server;

    void SetUp() override {
        RewardedVideoTest::SetUp();
        // The server is started and the probe pointed at it before InitSdk, so the network check
        // has something to answer it from the beginning.
        server.Start();
        SDKManager::Instance().network.SetProbe(server.Url("/"));
        SDKManager::Instance().InitSdk();
    }
};

// The glue over a recording service.
class VideoGlueTest : public RewardedVideoTest {
protected:
    // Borrowed: the glue owns the service once SetUp has moved it there.
    RecordingService* service = nullptr;
    ToponADManager* glue = nullptr;
    // Copied when the fixture is constructed, before a test can change the shared dictionary, and
    // put back in TearDown so that later tests see the original scenarios.
    OrderedMap<ADRewardType, std::string> scenariosBefore = SettingConstant::adScenarioDic;

    void SetUp() override {
        RewardedVideoTest::SetUp();
        glue = eng::Node::Create("[SDKManager]")->AddComponent<ToponADManager>();
        auto recording = std::make_unique<RecordingService>();
        // The raw pointer is taken before the move empties the unique_ptr, and the service is in
        // place before InitAD uses it.
        service = recording.get();
        glue->service = std::move(recording);
        glue->InitAD();
    }
    void TearDown() override {
        SettingConstant::adScenarioDic = scenariosBefore;
        RewardedVideoTest::TearDown();
    }
};

}  // namespace

TEST_F(RewardedVideoTest, WithAdvertisingOffEveryRequestIsGrantedBeforeItReturnsEvenOffline) {
    SetAdvertising(false);
    testsupport::ClosedPort offline;
    SDKManager& sdk = SDKManager::Instance();
    sdk.network.SetProbe("http://127.0.0.1:" + std::to_string(offline.Port()) + "/");
    eng::Log::Capture log;
    sdk.InitSdk();
    EXPECT_TRUE(log.Contains("跳过sdk初始化"));
    EXPECT_FALSE(sdk.toponAdManager);

    sdk.WatchRewardAD(ADRewardType::UnlockNewJob, "2");
    // No engine step lies between the request and this check, so the reward must have been raised
    // inside the call itself.
    EXPECT_EQ(rewards, (std::vector<SDKManager::AdReward>{{ADRewardType::UnlockNewJob, "2"}}));
    sdk.WatchRewardAD(ADRewardType::DoubleCard);
    // A request without a parameter is paid with nullopt, not with an empty string.
    EXPECT_EQ(rewards.back(), (SDKManager::AdReward{ADRewardType::DoubleCard, std::nullopt}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(RewardedVideoTest, WithoutNetworkTheRequestIsRefusedWithANoticeAndRaisesNothing) {
    testsupport::ClosedPort offline;
    SDKManager& sdk = SDKManager::Instance();
    sdk.network.SetProbe("http://127.0.0.1:" + std::to_string(offline.Port()) + "/");
    sdk.InitSdk();
    // Gives the probe time to fail before the video is asked for.
    Seconds(2);
    sdk.WatchRewardAD(ADRewardType::ToMarket);
    Seconds(1);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"当前网络环境不稳定，请稍后再试"});
}

TEST_F(SimulatedVideoTest, AWatchedVideoPaysOnceAfterItsCountdownAndASkippedOneNothing) {
    SDKManager& sdk = SDKManager::Instance();
    sdk.WatchRewardAD(ADRewardType::ToMarket);
    EXPECT_EQ(Overlay(), nullptr) << "the first video is still loading";
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"广告正在加载中，请稍后..."});

    // The extra 0.1 second carries the clock past the end of loading in spite of rounding to
    // frames.
    Seconds(SimulatedRewardedVideo::kLoadSeconds + 0.1f);
    sdk.WatchRewardAD(ADRewardType::ToMarket);
    RewardVideoPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetNode()->Parent(), manager.GetParentOfPanel(PanelType::HitPanel));
    EXPECT_EQ(overlay->txt_countdown->GetText(), "5");
    Seconds(2.f);
    EXPECT_EQ(overlay->txt_countdown->GetText(), "3");
    // Two of five seconds are 0.4. The tolerance of 0.02 is a tenth of a second, or six frames.
    EXPECT_NEAR(overlay->img_progress->FillAmount(), 0.4f, 0.02f);
    EXPECT_TRUE(rewards.empty());
    // Together with the first 2 seconds this makes 5.1, just past the five-second countdown.
    Seconds(3.1f);
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_EQ(rewards, (std::vector<SDKManager::AdReward>{{ADRewardType::ToMarket, std::nullopt}}));
    Seconds(6);
    EXPECT_EQ(rewards.size(), 1u) << "one reward per finished video";

    sdk.WatchRewardAD(ADRewardType::DoubleCard);
    overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    Seconds(1);
    overlay->btn_skip->Click();
    EXPECT_FALSE(overlay->IsOpen());
    // Longer than the whole countdown, so a reward that was only delayed by the skip would show up
    // here.
    Seconds(6);
    EXPECT_EQ(rewards.size(), 1u) << "a skipped video forfeits its reward";
}

TEST_F(SimulatedVideoTest, ANewRequestReplacesThePlayingVideoAndOnlyItPays) {
    SDKManager& sdk = SDKManager::Instance();
    Seconds(SimulatedRewardedVideo::kLoadSeconds + 0.1f);
    sdk.WatchRewardAD(ADRewardType::GetFate);
    ASSERT_NE(Overlay(), nullptr);
    // The next video loads while the first is playing. The first must not finish in this time, or
    // GetFate would be paid and the final comparison would find two rewards.
    Seconds(SimulatedRewardedVideo::kLoadSeconds + 0.1f);
    sdk.WatchRewardAD(ADRewardType::UnlockNewJob, "1");
    ASSERT_NE(Overlay(), nullptr);
    Seconds(SimulatedRewardedVideo::kVideoSeconds + 0.5f);
    EXPECT_EQ(rewards, (std::vector<SDKManager::AdReward>{{ADRewardType::UnlockNewJob, "1"}}));
}

TEST_F(VideoGlueTest, OnlyTypesWithAScenarioEnterOneAndPassItToTheShow) {
    // Test has no entry in the dictionary, so the two requests below take the two different paths.
    SettingConstant::adScenarioDic.Set(ADRewardType::AchievementReward, "0123456789abcd");
    glue->TryToWatchAD(ADRewardType::Test, std::nullopt);
    glue->TryToWatchAD(ADRewardType::AchievementReward, "1008");
    ASSERT_EQ(service->shows.size(), 2u);
    EXPECT_TRUE(service->shows[0].extras.empty());
    EXPECT_EQ(service->scenarios, std::vector<std::string>{"0123456789abcd"});
    // The whole map is compared, so this also shows that the request's own "1008" is not among the
    // extras.
    EXPECT_EQ(service->shows[1].extras, (std::map<std::string, std::string>{{"Scenario", "0123456789abcd"}}));

    service->ready = false;
    glue->TryToWatchAD(ADRewardType::Mouse, std::nullopt);
    EXPECT_EQ(service->shows.size(), 2u);
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"广告正在加载中，请稍后..."});
}

TEST_F(VideoGlueTest, ARewardPaysOnceAndOnlyTheLatestRequest) {
    // The two requests become shows 1 and 2, and the second makes the first outdated.
    glue->TryToWatchAD(ADRewardType::GetFate, std::nullopt);
    glue->TryToWatchAD(ADRewardType::DoubleFate, "x");
    eng::Log::Capture log;
    service->RewardFromAnotherThread(1);
    EXPECT_TRUE(rewards.empty()) << "the reward waits for the main thread's check";
    engine.Step();
    EXPECT_TRUE(rewards.empty()) << "the replaced request's video pays nothing";
    EXPECT_EQ(log.Count("视频奖励已丢弃"), 1);

    service->RewardFromAnotherThread(2);
    engine.Step();
    EXPECT_EQ(rewards, (std::vector<SDKManager::AdReward>{{ADRewardType::DoubleFate, "x"}}));
    // Show 2 is still the latest request, so only its having been paid already can turn this
    // report down. The discard count rises from 1 to 2.
    service->RewardFromAnotherThread(2);
    engine.Step(3);
    EXPECT_EQ(rewards.size(), 1u) << "a second report of the same video pays nothing";
    EXPECT_EQ(log.Count("视频奖励已丢弃"), 2);
}

TEST_F(VideoGlueTest, ARewardGoesToTheAskingScreenOnlyWhileItIsOpen) {
    manager.OpenConfirmPanel("确认", "看视频吗？");
    auto* asking = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_NE(asking, nullptr);
    // The screen is handed over with the request and is still open when the reward arrives, so
    // this one is paid.
    glue->TryToWatchAD(ADRewardType::LifeHelp, std::nullopt, asking);
    service->RewardFromAnotherThread(1);
    engine.Step();
    EXPECT_EQ(rewards.size(), 1u);

    glue->TryToWatchAD(ADRewardType::LifeHelp, std::nullopt, asking);
    // Closed after the request but before the reward. Show 2 is the latest and unpaid, so the
    // closed screen is the only reason left to discard it, as the log line confirms.
    asking->Closed();
    eng::Log::Capture log;
    service->RewardFromAnotherThread(2);
    engine.Step();
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(log.Contains("视频奖励已丢弃：请求它的界面已关闭"));
}
