/*
 * Drives start-up and the application's pause and quit. Awake claims the single instance, reads
 * the settings and hooks the application events; Start then opens the loading panel and runs the
 * file copy, whose callback isReady installs the inline sprites and hands control to that panel.
 * Pause and quit both flush the save through DataManager, sharing isPause so that a quit during a
 * pause does not write again.
 */
#include "game/data/GameManager.h"

#include <string>
#include <utility>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/framework/ABManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/StreamingFilesCopy.h"

namespace {

constexpr int kFrameRate = 60;
constexpr const char* kBootCaption = "司机正在使用缺德地图导航....";

}  // namespace

GameManager* GameManager::Instance() { return instance.Get(); }

void GameManager::Awake() {
    if (instance.Get()) return;  // the first scene is loaded once; a second object stays idle
    ReadSettings();
    TakeSettings();
    instance = this;
    // Logging is switched off only after the settings are read, so a missing data folder is still
    // reported.
    if (isCloseDebug) eng::Log::SetEnabled(false);
    eng::Node::DontDestroyOnLoad(GetNode());
    eng::Application::OnPause().Add(eng::Delegate<void(bool)>::Bind(this, &GameManager::OnApplicationPause));
    eng::Application::OnQuit().Add(eng::Delegate<void()>::Bind(this, &GameManager::OnApplicationQuit));
}

void GameManager::ReadSettings() {
    // Without a folder no file is loaded, and TakeSettings, which runs next either way, reads
    // whatever GameSettings holds by default.
    if (eng::Application::PersistentDataPath().empty()) {
        eng::Log::Error("没有可写的数据文件夹，使用默认设置");
        return;
    }
    GameSettings::Load(eng::Application::PersistentDataPath() + "/" + GameSettings::kFileName);
}

void GameManager::TakeSettings() {
    isCloseDebug = GameSettings::GetBool("/startup/isCloseDebug");
    isOpenAD = GameSettings::GetBool("/startup/isOpenAD");
    isOpenTapTapLogin = GameSettings::GetBool("/startup/isOpenTapTapLogin");
    isTestShareGame = GameSettings::GetBool("/startup/isTestShareGame");
    gameChannel = static_cast<GameChannel>(GameSettings::GetInt("/startup/gameChannel"));
    isRatherWidth = GameSettings::GetBool("/startup/isRatherWidth");
}

void GameManager::Start() {
    // An object that lost the claim in Awake still gets Start; without this check it would run the
    // boot a second time.
    if (instance.Get() != this) return;
    eng::Application::SetTargetFrameRate(kFrameRate);
    StartGame();
}

void GameManager::OnDestroy() {
    // Only the claiming object added the two handlers, so only it removes them.
    if (instance.Get() != this) return;
    eng::Application::OnPause().Remove(eng::Delegate<void(bool)>::Bind(this, &GameManager::OnApplicationPause));
    eng::Application::OnQuit().Remove(eng::Delegate<void()>::Bind(this, &GameManager::OnApplicationQuit));
}

void GameManager::StartGame() {
    eng::Application::SetTargetFrameRate(kFrameRate);
    state = GameState::Loading;
    // The panel is opened before the copy is started, because isReady sends its progress event and
    // then continues on this same panel.
    if (SceneLoadingPanel* loading = sceneLoadingPanel.Get()) {
        loading->DataInit(SceneLoadingPanel::MakeArgs(false, false));
        loading->OnOpenIng();
    } else {
        eng::Log::Error("第一个场景没有启动加载界面，启动停在文件拷贝之后");
    }
    InitStreamingFiles(eng::Delegate<void()>::Bind(this, &GameManager::isReady));
}

void GameManager::InitStreamingFiles(std::function<void()> callBack) {
    StartRoutine(CopyFromStreamToPersist(std::move(callBack)));
}

// Nothing is awaited here, so the copy and the callback run in one go, the callback strictly after
// the copy. An empty callback is skipped.
eng::Routine GameManager::CopyFromStreamToPersist(std::function<void()> callBack) {
    StreamingFilesCopy::Run();
    if (callBack) callBack();
    co_return;
}

// The one set of pictures that <sprite=N> in every text draws from (0 warmth ... 6 favour).
void GameManager::InstallInlineSprites() {
    std::vector<eng::Sprite> sprites;
    for (const auto& sprite : ABManager::Instance().Store().LoadSpriteSet(PathConstant::CommonUIPicPath, kInlineSprites))
        if (sprite) sprites.push_back(*sprite);
    eng::Text::SetInlineSprites(std::move(sprites));
}

void GameManager::isReady() {
    InstallInlineSprites();
    state = GameState::Playing;
    eng::Log::Info("游戏初始化完成");
    EventCenter::Call(EventDef::SceneLoadingProcess, eng::Args{0.0f, std::string(kBootCaption)});
    // Without a loading panel the state is already Playing, yet the boot goes no further.
    if (SceneLoadingPanel* loading = sceneLoadingPanel.Get()) loading->OpenStartCoroutine();
}

void GameManager::StartRecommendAsync() { StartRoutine(DataManager::RecommendInitialAsync()); }

void GameManager::GameOver() {
    PanelManager& panels = PanelManager::Instance();
    eng::Node* mainLayer = panels.GetParentOfPanel(PanelType::MainPanel);
    panels.CloseAllPanel(mainLayer);
    panels.CloseAllSingleViewFromSelf(mainLayer);
}

void GameManager::OnApplicationPause(bool paused) {
    isPause = paused;
    if (paused) DataManager::Instance().FlushSaveData();  // writes only once a save is installed
}

void GameManager::OnApplicationQuit() {
    // Pause(true) has already flushed, so quitting then returns at once; pause(false) clears the
    // flag, and a later quit writes.
    if (isPause) return;
    eng::Log::Info("游戏退出");
    DataManager::Instance().FlushSaveData();
}
