// The boot loading screen, headless from a fresh data folder to the start menu: every step in
// order, the climb of the progress, the screens it opens, whatever the cloud store does (a
// local one on 127.0.0.1), and the picture at 50 %.
#include "game/data/SceneLoadingPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "framework/ScreenFixture.h"
#include "game/data/DataManager.h"
#include "game/data/GameScenes.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/SettingConstant.h"
#include "proto/SaveData.pb.h"
#include "support/ClosedPort.h"
#include "support/FakeCloudStore.h"
#include "support/HeadlessEngine.h"
#include "support/OnlineSettings.h"
#include "support/StepUntil.h"
#include "support/TestPaths.h"
#include "tests/screens/FirstStartFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Boots the game headless and checks the way from the first scene to the start menu through the
// log, the progress events and the recorded open requests. Boot builds a new engine, attaches a
// listener and loads the boot scene; the tests then step frames until StartPanel is requested.
// Listeners, open requests and setting constants are shared by the whole process and not owned by
// one engine, so Boot and the fixtures put them in order around each start. A second fixture
// creates the loading panel alone and sends it events by hand, without the loading behind them.
constexpr const char* kObjectId = "0123456789abcdef01234567";

// One progress event as the listener heard it, with the number of the engine frame it came in.
struct Progress {
    float percent;
    // Empty when the event brought no text, in which case the screen keeps the caption it has.
    std::optional<std::string> caption;
    uint64_t frame;
};

// The boot screen's first start, counting its progress events.
class SceneLoadingPanelTest : public FirstStartFixture {
protected:
    void TearDown() override {
        // The listener added by Boot captures this fixture, while EventCenter is static and
        // outlives it; left in place, a later event would call into a destroyed object.
        EventCenter::RemoveAllListener(EventDef::SceneLoadingProcess);
        FirstStartFixture::TearDown();
    }

    // The record id is the one the fake store answers under. The timeout of 300 ms is short so
    // that the slow case, which answers after 3000 ms, runs into it.
    json CloudSettings(const std::string& server) const {
        return {{"cloud", {{"serverURL", server}, {"onlineRecordId", kObjectId}, {"timeoutMs", 300}}}};
    }

    // Starts the program's engine anew and loads the first scene, as the program does, counting
    // every progress event.
    void Boot() {
        engine.reset();
        engine.emplace();
        progress.clear();
        PanelManager::Instance().RecordOpenRequests(true);
        // Tests may boot more than once, and a listener left from the earlier boot would count
        // each event twice. It removes the listeners of others too, so it has to come before
        // LoadScene brings up a screen that listens itself.
        EventCenter::RemoveAllListener(EventDef::SceneLoadingProcess);
        EventCenter::AddListener(EventDef::SceneLoadingProcess, [this](const eng::Args& args) {
            // A null pointer here means that the second argument holds no string, and it is stored
            // as an empty caption.
            const auto* caption = eng::ArgPtr<std::string>(args, 1);
            progress.push_back({eng::Arg<float>(args, 0, "test"), caption ? std::optional(*caption) : std::nullopt,
                                eng::Time::FrameCount()});
        });
        (*engine)->Scenes().LoadScene(GameScenes::kBoot);
    }
    bool StartMenuRequested() const {
        for (const auto& request : PanelManager::Instance().OpenRequests())
            if (request.name == "StartPanel") return true;
        return false;
    }
    // Steps the engine until the request for StartPanel is recorded; false means that it never
    // came while stepping.
    bool ReachStartMenu() { return testsupport::StepUntil(*engine, [this] { return StartMenuRequested(); }); }
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const auto& request : PanelManager::Instance().OpenRequests()) names.push_back(request.name);
        return names;
    }

    // Optional, so that Boot can end one engine and start another inside a single test.
    std::optional<testsupport::HeadlessEngine> engine;
    std::vector<Progress> progress;
};

}  // namespace

TEST_F(SceneLoadingPanelTest, AFreshFolderReachesTheStartMenuStepByStep) {
    // Started before Boot so that the first steps of the boot are captured as well.
    eng::Log::Capture log;
    Boot();
    // The pointer is used again after the loading canvas is gone. That works because the closed
    // panel goes into the object pool, as the count at the end of the test confirms.
    auto* loading = eng::Node::FindInScene(std::string(GameScenes::kLoadingCanvas) + "/SceneLoadingPanel")
                        ->GetComponent<SceneLoadingPanel>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(ReachStartMenu()) << log.Text();

    // Every step, in order.
    size_t at = 0;
    for (const char* step : {"所有文件加载成功！", "游戏初始化完成", "在线数据更新", "在线数据更新完成", "数据初始化完成", "进入游戏场景"}) {
        // Searches from the previous match onwards, so a step that was logged only before its
        // predecessor is not found.
        const size_t found = log.Text().find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " after the previous step\n" << log.Text();
        at = found;
    }
    EXPECT_TRUE(fs::exists(dir / "res/DataTable/ItemSetting.json"));
    EXPECT_EQ(json::parse(std::ifstream(dir / "settings.json"))["cloud"]["serverURL"], "") << "no server by default";
    EXPECT_EQ(SettingConstant::LatestVersion, "1.0.0") << "the shipped record";

    // 0 under the first caption, then one step a frame up to 100: first with the load's own
    // progress (the caption kept), then, once the held load stops at 90 %, under the second caption.
    ASSERT_EQ(progress.size(), 101u);
    EXPECT_EQ(progress[0].percent, 0.0f);
    EXPECT_EQ(progress[0].caption, "司机正在使用缺德地图导航....");
    // Index of the first event after event 0 that has a caption; 0 stands for not found yet, which
    // is free to use because the loop starts at 1. From that event on, each one must carry the
    // second caption.
    size_t second = 0;
    for (size_t i = 1; i < progress.size(); ++i) {
        // Whole numbers up to 100 are exact in a float, so plain equality works.
        EXPECT_EQ(progress[i].percent, float(i));
        EXPECT_GT(progress[i].frame, progress[i - 1].frame) << "at most one step a frame, at " << i;
        if (!second && progress[i].caption) second = i;
        if (second) {
            EXPECT_EQ(progress[i].caption, "正在送去监狱的路上....") << i;
        }
    }
    // A value above 1 means that event 1, at least, came without a caption.
    EXPECT_GT(second, 1u) << "the load's own progress comes first";

    // The first screens open once the main scene is active, the boot screen has closed, and its
    // canvas is gone; then the store login, which a fresh folder has no account for.
    EXPECT_EQ((*engine)->Scenes().ActiveScene()->Name(), GameScenes::kMain);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"StartPanel", "MaskPanel", "AchieveCompletePanel", "LoginPanel"}));
    const auto& start = PanelManager::Instance().OpenRequests().front();
    ASSERT_EQ(start.args.size(), 1u);
    // Compares pointers: the start menu must be given the live role record of the loaded save.
    EXPECT_EQ(eng::Arg<ProtoBuf::RoleData*>(start.args, 0, "test"), DataManager::GetRoleModel()->mutable_role());
    EXPECT_FALSE(loading->IsOpen());
    EXPECT_EQ(loading->fillTxt->GetText(), "100.0%");
    EXPECT_FLOAT_EQ(loading->progress->Value(), 1.f);
    EXPECT_EQ(eng::Node::FindInScene(GameScenes::kLoadingCanvas), nullptr);
    EXPECT_EQ(log.Count("进入游戏场景"), 1);
    // Ten more frames would show a second round of opening; the requests must stay at four and the
    // final log line at one.
    engine->Step(10);
    EXPECT_EQ(Opened().size(), 4u) << "the first screens open once";
    EXPECT_EQ(log.Count("进入游戏场景"), 1);
    EXPECT_EQ(ObjectPoolManager::Instance().Count(PoolType::SceneLoadingPanel, false), 1u) << "closed once, pooled once";
}

// Start-up never waits for a cloud store that is out of reach, slow or broken: it takes the
// kept record or the shipped one and goes on.
TEST_F(SceneLoadingPanelTest, EveryKindOfServerTroubleStillReachesTheStartMenu) {
    testsupport::FakeCloudStore store;
    testsupport::ClosedPort closed;
    const std::string record = std::string("/classes/OnlineTest/") + kObjectId;
    // The closed port refuses the connection, the slow answer takes ten times the timeout, 503 is
    // an error status, and the last case answers 200 with JSON that breaks off after the key.
    const struct {
        const char* what;
        std::string server;
        testsupport::FakeCloudStore::Answer answer;
    } cases[] = {
        {"unreachable", "http://127.0.0.1:" + std::to_string(closed.Port()), {}},
        {"slow", store.Address(), {200, "{}", std::chrono::milliseconds(3000)}},
        {"a server error", store.Address(), {503, "{}"}},
        {"a record that does not parse", store.Address(), {200, "{\"latestVersion\":", {}}},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, as all of them run through the same checks.
        SCOPED_TRACE(c.what);
        Reset();
        // The answer and the settings must both be in place before Boot, which asks the server
        // during start-up.
        store.Set(record, c.answer);
        WriteSettings(CloudSettings(c.server));
        Boot();
        // EXPECT and not ASSERT, so that one failing case does not keep the others from running.
        EXPECT_TRUE(ReachStartMenu());
        EXPECT_EQ(SettingConstant::LatestVersion, "1.0.0");
        EXPECT_EQ(progress.size(), 101u);
    }
}

TEST_F(SceneLoadingPanelTest, TheServersRecordIsAppliedBeforeAnythingLoads) {
    testsupport::FakeCloudStore store;
    // Starts from the shipped record and changes one value, so the rest of the server's answer
    // stays complete.
    json values = json::parse(std::ifstream(testsupport::BuiltAssets() / "res/OnlineRecord.json"));
    // Differs from the shipped 1.0.0, so finding 1.4.0 after the boot shows that the server's
    // record was applied.
    values["latestVersion"] = "1.4.0";
    store.Set(std::string("/classes/OnlineTest/") + kObjectId, {200, values.dump()});
    WriteSettings(CloudSettings(store.Address()));
    Boot();
    ASSERT_TRUE(ReachStartMenu());
    EXPECT_EQ(SettingConstant::LatestVersion, "1.4.0");
}

TEST_F(SceneLoadingPanelTest, TheTestSwitchForgetsTheRecommendedGamesAtEveryStart) {
    WriteSettings({{"startup", {{"isTestShareGame", true}}}});
    Boot();
    ASSERT_TRUE(ReachStartMenu());
    ProtoBuf::PlayerModel* player = DataManager::GetPlayerModel();
    player->add_sharegametaptapid(7);
    player->add_alreadysharegameid(8);
    // Writes the two ids to disk at once. Without that, the second start could find empty lists
    // simply because nothing had been saved, and the test would pass for the wrong reason.
    ASSERT_TRUE(DataManager::Instance().FlushSaveData());

    Reset();
    Boot();
    ASSERT_TRUE(ReachStartMenu());
    // The player model is fetched again instead of using the pointer from the first start, since
    // the data was reset and loaded anew.
    EXPECT_EQ(DataManager::GetPlayerModel()->sharegametaptapid_size(), 0);
    EXPECT_EQ(DataManager::GetPlayerModel()->alreadysharegameid_size(), 0);
}

namespace {

// The boot screen on its own, from the shipped bundles.
class SceneLoadingPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const std::string assets = testsupport::BuiltAssets().string();
        ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
        // Built straight under the main panel's node, so no scene load or start-up step sends
        // events of its own.
        panel = SceneLoadingPanel::CreateFromShippedBundles(eng::Node::FindInScene("Canvas/MainPanel"));
        ASSERT_NE(panel, nullptr);
    }
    // Follows the order of a real opening: the arguments are handed over first, because OnOpenIng
    // acts on them.
    void Open(bool anykeyNeeded, bool quickLoad) {
        panel->DataInit(SceneLoadingPanel::MakeArgs(anykeyNeeded, quickLoad));
        panel->OnOpenIng();
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT in SetUp fails, hence the null check; a test may also
        // have closed the panel itself.
        if (panel && panel->IsOpen()) panel->Closed();
    }

    testsupport::HeadlessEngine engine;
    SceneLoadingPanel* panel = nullptr;
};

}  // namespace

TEST_F(SceneLoadingPanelViewTest, TheProgressEventSetsThePercentageTheBarAndTheCaption) {
    Open(true, false);
    const std::string first = panel->titleTxt->GetText();
    // The second argument is present but empty, which stands for no caption. 55 is a percentage,
    // so the bar's value becomes 55 / 100 = 0.55.
    EventCenter::Call(EventDef::SceneLoadingProcess, eng::Args{55.0f, std::any{}});
    EXPECT_EQ(panel->fillTxt->GetText(), "55.0%");
    EXPECT_FLOAT_EQ(panel->progress->Value(), 0.55f);
    EXPECT_EQ(panel->titleTxt->GetText(), first) << "no caption keeps the caption";
    // With anykeyNeeded set, the prompt to press any key takes the place of the caption sent along
    // with 100.
    EventCenter::Call(EventDef::SceneLoadingProcess, eng::Args{100.0f, std::string("正在送去监狱的路上....")});
    EXPECT_EQ(panel->titleTxt->GetText(), "按任意键继续");
    screentest::ExpectTextsFit(panel->GetNode());

    panel->Closed();
    // Sent after closing: the text must stay at the 100.0% of the last event and not drop to
    // 20.0%.
    EventCenter::Call(EventDef::SceneLoadingProcess, eng::Args{20.0f, std::any{}});
    EXPECT_EQ(panel->fillTxt->GetText(), "100.0%") << "a closed boot screen hears nothing";
}

TEST_F(SceneLoadingPanelViewTest, WithQuickLoadTheContentIsHiddenWhileEveryLayerScrolls) {
    Open(false, true);
    EXPECT_FALSE(panel->content->ActiveSelf());
    std::vector<float> before;
    // The layers stand in the same order here, in the speeds and in the second loop, because the
    // three are matched by index.
    for (eng::RawImage* layer : {panel->img_bg, panel->img_tree1, panel->img_tree2, panel->img_cloud1, panel->img_cloud2,
                                 panel->img_cloud3, panel->img_cloud4, panel->img_cloud5, panel->img_cloud6, panel->img_cloud7})
        before.push_back(layer->UvRect().x);
    // Sixty steps of 1/60 s make one second, so each layer's shift equals its speed per second.
    // The tolerance of 1e-4 takes up the rounding of sixty additions.
    engine.Step(60, 1.f / 60);
    const float speeds[] = {panel->bg_off_x,     panel->tree1_off_x,  panel->tree2_off_x,  panel->cloud1_off_x,
                            panel->cloud2_off_x, panel->cloud3_off_x, panel->cloud4_off_x, panel->cloud5_off_x,
                            panel->cloud6_off_x, panel->cloud7_off_x};
    int i = 0;
    for (eng::RawImage* layer : {panel->img_bg, panel->img_tree1, panel->img_tree2, panel->img_cloud1, panel->img_cloud2,
                                 panel->img_cloud3, panel->img_cloud4, panel->img_cloud5, panel->img_cloud6, panel->img_cloud7}) {
        EXPECT_GT(speeds[i], 0.f) << layer->GetNode()->Name();
        EXPECT_NEAR(layer->UvRect().x - before[i], speeds[i], 1e-4f) << layer->GetNode()->Name() << ": one second";
        // Scrolling moves x and must leave w at 1.
        EXPECT_EQ(layer->UvRect().w, 1.f);
        ++i;
    }
}

// The picture at 50 %: the night sky on top, the bar half ember and half steel, the snow and
// the road below.
TEST_F(SceneLoadingPanelTest, ThePictureAtHalfWay) {
    Boot();
    // Progress rises by one a frame, so stepping stops on the frame that reports exactly 50.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [this] { return !progress.empty() && progress.back().percent >= 50; }));
    auto* loading = eng::Node::FindInScene(std::string(GameScenes::kLoadingCanvas) + "/SceneLoadingPanel")
                        ->GetComponent<SceneLoadingPanel>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->fillTxt->GetText(), "50.0%");
    screentest::ExpectTextsFit(loading->GetNode());
    (*engine)->RenderFrame();
    const fs::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    fs::create_directories(shots);
    ASSERT_TRUE((*engine)->GetRenderer().SavePng((shots / "boot_loading_50.png").string()));

    const eng::Renderer::Pixels pixels = (*engine)->GetRenderer().ReadPixels();
    // The sample points at the end are fixed pixel positions, so they mean something only at this
    // picture size.
    ASSERT_EQ(pixels.w, 1080);
    ASSERT_EQ(pixels.h, 1920);
    const auto rgb = [&](int x, int y) {
        // Red is in the highest byte, then green, then blue; the lowest byte is left out.
        // 0xFF800040 gives 255, 128, 0.
        const uint32_t p = pixels.At(x, y);
        return std::array<int, 3>{int(p >> 24 & 0xff), int(p >> 16 & 0xff), int(p >> 8 & 0xff)};
    };
    const auto brightness = [&](int x, int y) {
        const auto c = rgb(x, y);
        return (c[0] + c[1] + c[2]) / 3;
    };
    // The bar's picture rows: from its world corners to picture pixels (top-left origin).
    const auto corners = loading->progress->Transform().WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so the two points span the whole bar.
    const eng::Vec3 low = eng::Camera::Main()->WorldToScreenPoint(corners[0]);
    const eng::Vec3 high = eng::Camera::Main()->WorldToScreenPoint(corners[2]);
    // Screen points count upwards from the bottom and picture rows downwards from the top, so the
    // height is flipped: a middle at 300 becomes row 1920 - 1 - 300 = 1619.
    const int y = pixels.h - 1 - int((low.y + high.y) / 2);
    // At 50 % the edge of the filling is in the middle, so a quarter and three quarters of the
    // width lie well inside the filled and the empty part. A bar from 140 to 940 is sampled at 340
    // and 740.
    const int quarter = int(low.x + (high.x - low.x) * 0.25f), threeQuarters = int(low.x + (high.x - low.x) * 0.75f);
    const auto filled = rgb(quarter, y), empty = rgb(threeQuarters, y);
    EXPECT_GT(filled[0], filled[2] + 80) << "ember up to half";
    EXPECT_GT(empty[2], empty[0]) << "steel beyond";
    // Rows count from the top here, so 20 is close to the upper edge and 1880 is 40 rows above the
    // lower one.
    EXPECT_LT(brightness(540, 20), 40) << "the night sky";
    EXPECT_GT(brightness(20, 1880), 150) << "snow at the bottom";
}
