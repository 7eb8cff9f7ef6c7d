#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "game/data/SceneLoadingPanel.h"
#include "game/framework/GameChannel.h"
#include "game/framework/GameState.h"

// The start-up object of the first scene and the game's one entry point: it reads the
// deployment settings, registers itself (kept across scene loads), turns logging off when so
// configured, fixes the frame rate, copies the shipped files listed in "theVersion.txt" into
// the writable folder and hands over to the boot loading screen. It writes the saved game
// when the application is paused or quits.
class GameManager : public eng::Component {
    ENG_COMPONENT(GameManager)
public:
    // The registered start-up object; nullptr before one has woken.
    static GameManager* Instance();

    // Deployment switches, read from the settings file's "startup" section when it wakes.
    bool isCloseDebug = false;
    bool isOpenAD = true;
    bool isOpenTapTapLogin = true;
    bool isTestShareGame = false;
    GameChannel gameChannel = GameChannel::None;
    bool isRatherWidth = false;

    GameState state = GameState::None;
    bool isPause = false;

    // The boot loading screen of the first scene, wired by the scene: it opens before the copy
    // and takes over once the copy is done.
    eng::CompRef<SceneLoadingPanel> sceneLoadingPanel;

    void StartGame();
    // Copies the shipped files, then runs `callBack`.
    eng::Routine CopyFromStreamToPersist(std::function<void()> callBack);
    // Starts that copy on the start-up object.
    void InitStreamingFiles(std::function<void()> callBack);
    // The copy is done: the game is playing and the boot loading screen takes over.
    void isReady();
    // Starts the download of the recommended games' pictures on the start-up object, so that it
    // outlives the screen that asked (DataManager::RecommendInitialAsync); the start menu asks
    // each time it opens, and a start while one runs does nothing.
    void StartRecommendAsync();
    // The run is over: every panel, then every small view, directly under the main layer closes.
    void GameOver();
    // Called by the boot loading screen once the first screens are open; nothing to adapt.
    void ScreenAdaptation() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr const char* kInlineSprites = "inline_sprites";
    static void InstallInlineSprites();
    void ReadSettings();
    void TakeSettings();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    static inline eng::CompRef<GameManager> instance;
};
