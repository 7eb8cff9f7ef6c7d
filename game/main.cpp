/*
 * Starts the program and returns its exit status: it reads the options, sets up folders, log and
 * engine, registers the game's scenes and screens, then loads the boot scene and runs. Bad
 * options, folders that cannot be set or an engine that cannot be created end the run through
 * Fail, with a message on stderr and status 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/GameScenes.h"
#include "game/GameScreens.h"
#include "game/data/LaunchOptions.h"
#include "game/home/GuideManager.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "frostyard: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) return Fail(error);
    if (options->help) {
        std::fputs(LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }
    eng::Log::Init();
    if (!eng::Application::SetFolders(options->AssetFolder(argv[0]), options->DataFolder(), &error)) return Fail(error);
    // The log file lies in the persistent data folder, so it can be added only after SetFolders.
    eng::Log::AddFileSink(eng::Application::PersistentDataPath() + "/frostyard.log");

    eng::EngineOptions engineOptions;
    engineOptions.headless = options->headless;
    engineOptions.fontPath = options->font;
    auto engine = eng::Engine::Create(engineOptions, &error);
    if (!engine) return Fail(error);

    GameScenes::Register(engine->Scenes());
    ScreenList screens(eng::ComponentRegistry::Shared());
    GameScreens::Register(screens);
    GuideManager::Install();
    engine->Scenes().LoadScene(GameScenes::kBoot);
    if (options->headless) {
        // Without a window each step is a fixed 1/60 second, whatever the real clock says: 600
        // frames play ten seconds. A quit request ends the loop early.
        for (int i = 0; i < options->frames && !engine->QuitRequested(); ++i) engine->Step(1.f / 60);
        eng::Application::NotifyQuit();
    } else {
        engine->Run();
    }
    return eng::Application::ExitStatus();
}
