/*
 * Runs the start-up object GameManager in a headless engine and checks what it leaves behind: the
 * copied data file, the settings file and its switches, saves on pause and quit, the inline
 * sprites, and the screens closed at game over. In the shared fixture, waking the object reads or
 * writes the settings, and the first engine step carries out the start and moves the state from
 * None to Playing. Application folders, event listeners and the log switch are shared by the whole
 * process, so the fixture sets or restores them around each test.
 */
#include "game/data/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"
#include "support/FullFolder.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Writes in binary mode, so that later comparisons of the content are exact. The stream is a
// temporary that closes at the end of its statement, so the file is complete when this returns.
void Write(const fs::path& path, const std::string& bytes) {
    // An output stream creates a file but not the folders above it.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The version list names the single data file written next, which StartsTheGame expects to
        // find copied into the persistent folder.
        Write(streaming / "theVersion.txt", "res/DataTable/TipsSetting.json:abc\n");
        Write(streaming / "res/DataTable/TipsSetting.json", "[]");
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(streaming.string(), persistent.string(), &error)) << error;
        // Deliberately not 60, so that the 60 read after the first step must have been set by the
        // start.
        eng::Application::SetTargetFrameRate(30);
    }
    void TearDown() override {
        // The listener added in StartsTheGame refers to that test's locals and must not outlive
        // them.
        EventCenter::RemoveAllListener(EventDef::SceneLoadingProcess);
        // A settings file with isCloseDebug set to true turns logging off for the whole process,
        // and later tests need it for their captures.
        eng::Log::SetEnabled(true);
    }

    // A start-up object without the first scene's boot screen, woken now and started in the
    // first frame (the boot screen's part has tests of its own).
    GameManager* StartUp() { return eng::Node::Create("GameManager")->AddComponent<GameManager>(); }

    // The order of these members matters: both paths are built from root, and the engine, declared
    // last, is destroyed before root.
    testsupport::TempDir root;
    fs::path streaming = root / "assets";
    fs::path persistent = root / "data";
    testsupport::HeadlessEngine engine;
};

}  // namespace

TEST_F(GameManagerTest, StartsTheGame) {
    // A value that the expected 0 cannot be confused with, so the check below proves that the
    // event arrived.
    float progress = -1;
    std::string caption;
    EventCenter::AddListener(EventDef::SceneLoadingProcess, [&](const eng::Args& args) {
        progress = eng::Arg<float>(args, 0, "test");
        caption = eng::Arg<std::string>(args, 1, "test");
    });
    eng::Log::Capture log;
    GameManager* manager = StartUp();
    // The instance is set while the object wakes, before any frame has run, but the state changes
    // only in the first step.
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(manager->GetNode()->GetScene(), &engine->Scenes().PersistentScene());
    EXPECT_EQ(manager->state, GameState::None);

    engine.Step();
    EXPECT_EQ(eng::Application::TargetFrameRate(), 60);
    EXPECT_EQ(manager->state, GameState::Playing);
    EXPECT_TRUE(fs::exists(persistent / "res/DataTable/TipsSetting.json"));
    EXPECT_TRUE(log.Contains("所有文件加载成功！"));
    EXPECT_TRUE(log.Contains("游戏初始化完成"));
    EXPECT_EQ(progress, 0.0f);
    EXPECT_EQ(caption, "司机正在使用缺德地图导航....");
    EXPECT_TRUE(log.Contains("第一个场景没有启动加载界面")) << log.Text();

    // A second start-up object stays idle.
    GameManager* second = StartUp();
    engine.Step();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(second->state, GameState::None);
}

TEST_F(GameManagerTest, SettingsFileWrittenWithDefaultsAndRead) {
    GameManager* manager = StartUp();
    const fs::path file = persistent / "settings.json";
    // No engine step has run yet, so waking alone must have written the file.
    ASSERT_TRUE(fs::exists(file));
    // Masks out the owner's bits, so any right for group or others fails the check: mode 0600
    // passes and 0644 does not.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_FALSE(manager->isCloseDebug);
    EXPECT_TRUE(manager->isOpenAD);
    nlohmann::json written = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(written["cloud"]["clientID"], "");
    EXPECT_TRUE(written["adScenarios"].contains("DoubleCard"));
    // The table does hold None, with an empty text, but it is not offered as a setting.
    EXPECT_FALSE(written["adScenarios"].contains("None"));
    // The video service's account and placement, the network date, the store and chat-group links.
    for (const char* key : {"/ads/appId", "/ads/appKey", "/ads/rewardVideoPlacementId", "/network/dateUrl",
                            "/links/storeScheme", "/links/storeHost", "/links/storeAppId", "/links/chatGroupUrl"})
        EXPECT_EQ(written.value(nlohmann::json::json_pointer(key), std::string("missing")), "") << key;
}

TEST_F(GameManagerTest, SwitchesComeFromTheSettingsFile) {
    // Keys the file lacks are added with their defaults; its own values and extra keys stay.
    Write(persistent / "settings.json",
          R"({"startup": {"isCloseDebug": true, "isOpenAD": "yes"}, "cloud": {"clientID": "abc123"},
              "adScenarios": {"Mouse": "0123456789abcd"}, "extra": 1})");
    GameManager* manager = StartUp();
    EXPECT_TRUE(manager->isCloseDebug);
    // The switch took effect during waking. Logging is turned back on at once for the rest of the
    // test.
    EXPECT_FALSE(eng::Log::Enabled());
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(manager->isOpenAD);  // a mistyped value gives the default
    EXPECT_EQ(PathConstant::clientID, "abc123");
    // The key under adScenarios names the member of ADRewardType whose text in the table is
    // replaced.
    EXPECT_EQ(*SettingConstant::adScenarioDic.Find(ADRewardType::Mouse), "0123456789abcd");
    nlohmann::json written = nlohmann::json::parse(std::ifstream(persistent / "settings.json"));
    EXPECT_EQ(written["extra"], 1);
    EXPECT_EQ(written["startup"]["isOpenTapTapLogin"], true);
    // Only reading falls back to the default; the mistyped value stays in the file as the player
    // wrote it.
    EXPECT_EQ(written["startup"]["isOpenAD"], "yes");
}

TEST_F(GameManagerTest, UnreadableSettingsFileIsKept) {
    Write(persistent / "settings.json", "{not json");
    eng::Log::Capture log;
    GameManager* manager = StartUp();
    EXPECT_TRUE(manager->isOpenAD);
    EXPECT_TRUE(log.Contains("设置文件无法读取"));
    std::ifstream in(persistent / "settings.json");
    // Compares the whole content, which shows that the defaults were not written over the broken
    // file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{not json");
}

// Whatever the file holds, the start goes on with the defaults, says so in one line naming the
// file, and keeps the file as it is for the player to mend.
TEST_F(GameManagerTest, ASettingsFileOfTheWrongShapeIsKeptAndTheDefaultsServe) {
    // The brackets balance, so this is well-formed JSON that is merely nested 200000 levels deep.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string texts[] = {
        R"({"startup": 5})", R"({"startup": []})", R"({"adScenarios": 7})", R"({"cloud": null})", "[1, 2]", "7",
        R"({"startup": {"isOpenAD": false}, "extra": )" + deep + "}",
    };
    const fs::path file = persistent / "settings.json";
    for (const std::string& text : texts) {
        // Shortened because the deep text is over 400000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        Write(file, text);
        eng::Log::Capture log;
        // Called without a GameManager, so the capture holds only what loading the settings logs.
        GameSettings::Load(file.string());
        // The last text sets isOpenAD to false, yet true is expected: a refused file contributes
        // nothing, not even its readable part.
        EXPECT_TRUE(GameSettings::GetBool("/startup/isOpenAD"));
        EXPECT_EQ(log.Count("设置文件无法读取，使用默认设置：" + file.string()), 1) << log.Text();
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        // Writing the settings uses a .tmp file beside the target, and none may be left here.
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
}

TEST(GameSettingsWrite, AWriteThatFailsLeavesNoTemporaryFile) {
    testsupport::TempDir dir;
    // The result is empty when no full folder could be made, and otherwise holds what the lambda
    // returned. The two are kept apart so that the first case skips the test and does not fail it.
    const auto clean = testsupport::InFullFolder(dir.Path(), [](const fs::path& full) {
        eng::Log::Capture log;
        GameSettings::Load((full / "settings.json").string());  // a first start: the defaults are written
        // Four things have to hold together: the failure is logged, neither the temporary nor the
        // final file exists, and the defaults still answer from memory.
        return log.Contains("无法写入设置文件") && !fs::exists(full / "settings.json.tmp") &&
               !fs::exists(full / "settings.json") && GameSettings::GetBool("/startup/isOpenAD");
    });
    if (!clean) GTEST_SKIP() << "no user namespaces here to make a full disk in";
    EXPECT_TRUE(*clean);
}

TEST_F(GameManagerTest, PauseAndQuitSaveTheInstalledGame) {
    StartUp();
    engine.Step();
    const fs::path save = persistent / "Archives/SaveData";
    struct Case {
        const char* what;
        std::vector<const char*> steps;  // "pause", "resume", "quit"
        // The number of steps after which a save file was found.
        int writes;
    };
    const Case cases[] = {
        {"pause", {"pause"}, 1},
        {"quit", {"quit"}, 1},
        {"quit while paused", {"pause", "quit"}, 1},
        {"quit after a pause and a resume", {"pause", "resume", "quit"}, 2},
        {"resume alone", {"resume"}, 0},
    };
    eng::Application::NotifyPause(true);  // before a save is installed: nothing is written
    eng::Application::NotifyPause(false);
    EXPECT_FALSE(fs::exists(save));

    // Saving on pause and quit depends on this object being installed; DataManager takes ownership
    // of it.
    DataManager::Instance().SetSaveData(std::make_unique<ProtoBuf::SaveData>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int writes = 0;
        for (const char* step : c.steps) {
            // Removed before each step, so a file found afterwards was written by that step. For
            // pause, resume, quit the sum is 1 + 0 + 1 = 2, while a quit during a pause adds
            // nothing to the 1 of the pause.
            fs::remove(save);
            const std::string s = step;
            if (s == "pause") eng::Application::NotifyPause(true);
            if (s == "resume") eng::Application::NotifyPause(false);
            if (s == "quit") eng::Application::NotifyQuit();
            writes += fs::exists(save);
        }
        EXPECT_EQ(writes, c.writes);
        // Each case has to begin resumed. Without this, the "quit" case that follows "pause" would
        // still be paused and write nothing.
        eng::Application::NotifyPause(false);
    }
}

TEST(GameManagerStart, InstallsTheInlineSpriteSetFromTheShippedBundles) {
    testsupport::TempDir data;
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), data.Path().string(), &error)) << error;
    testsupport::HeadlessEngine engine;
    // Emptied first, so that the sprites counted below can only come from this start.
    eng::Text::SetInlineSprites({});
    eng::Node::Create("GameManager")->AddComponent<GameManager>();
    engine.Step(2);
    const auto& sprites = eng::Text::InlineSprites();
    ASSERT_EQ(sprites.size(), 7u) << "warmth, food, water, sanity, money, fate, favour";
    // A sprite entry alone is not enough; its texture must have been loaded from the bundles too.
    for (const eng::Sprite& s : sprites) EXPECT_TRUE(s.texture) << s.name;
}

namespace {

// A small view opened straight into a layer, as the game-over step finds them.
class LayerView : public SingleViewBase {
    ENG_COMPONENT(LayerView)
};

class GameManagerGameOverTest : public screentest::ScreenFixture {
protected:
    LayerView* OpenView(eng::Node* layer) {
        eng::Node* node = eng::Node::Create("LayerView");
        auto* view = node->AddComponent<LayerView>();
        // The view is placed in the pool before it is opened, and the check below expects that
        // same object back, not a new one.
        pool.SaveObject(PoolType::None, node, false);
        EXPECT_EQ(manager.OpenSingleView<LayerView>(layer, true, {}), view);
        return view;
    }
    testsupport::TempDir data;
};

}  // namespace

TEST_F(GameManagerGameOverTest, ClosesEveryScreenOfTheMainLayerOnly) {
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(data.Path().string(), data.Path().string(), &error)) << error;
    Pooled<ConfirmPanel>(PoolType::ConfirmPanel, {"txt_content"}, {"btn_confirm", "btn_cancel"});
    manager.OpenConfirmPanel("确认", "内容");
    // Without this check, the null expected after GameOver would also pass for a panel that had
    // never opened.
    ASSERT_NE(manager.OpenedPanel(PoolType::ConfirmPanel), nullptr);
    LayerView* mainView = OpenView(Layer(PanelType::MainPanel));
    LayerView* hitView = OpenView(Layer(PanelType::HitPanel));

    // This is the object under test, whereas manager belongs to the fixture and is the one that
    // opens the screens and reports on them.
    GameManager* gameManager = eng::Node::Create("GameManager")->AddComponent<GameManager>();
    // Called directly with no engine step before it, so closing the screens does not depend on the
    // start having run.
    gameManager->GameOver();
    EXPECT_EQ(manager.OpenedPanel(PoolType::ConfirmPanel), nullptr);
    EXPECT_FALSE(mainView->IsOpen());
    EXPECT_TRUE(hitView->IsOpen()) << "screens of the other layers stay";
}
