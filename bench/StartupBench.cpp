// What the player waits for at start-up: from the first frame of the first scene to the start
// menu's open request, on a fresh writable folder and on one an earlier start left, with the
// built assets and no cloud store configured. The fixed waits of
// the boot screen are left out by running each frame as one second (the one-second pause takes
// one frame; the hundred frames of the climb still run, each doing only its progress step).
// The parts are measured on their own too: the first drawn frames of the boot screen and of the
// start menu, the copy of the shipped files, the boot screen's build, and the tables and the new
// save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/GameScreens.h"
#include "game/data/DataManager.h"
#include "game/data/GameScenes.h"
#include "game/data/SceneLoadingPanel.h"
#include "game/framework/PanelManager.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"

namespace fs = std::filesystem;

namespace {

// The built assets (FROSTYARD_ASSETS overrides the build tree's).
std::string Assets() {
    const char* named = std::getenv("FROSTYARD_ASSETS");
    return named ? named : FROSTYARD_BUILT_ASSETS;
}

// A fresh writable folder for one start, removed with the object; the data hub starts empty.
struct FirstStart {
    FirstStart() : data(fs::temp_directory_path() / ("frostyard-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(data);
        std::string error;
        if (!eng::Application::SetFolders(Assets(), data.string(), &error)) std::abort();
        Restart();
    }
    // A new process, as far as the game sees: an empty data hub and a new engine.
    void Restart() {
        engine.reset();
        DataManager::Reset();
        std::string error;
        engine = eng::Engine::Create(eng::EngineOptions{}, &error);
        if (!engine) std::abort();
        GameScenes::Register(engine->Scenes());
        ScreenList screens(eng::ComponentRegistry::Shared());
        GameScreens::Register(screens);
        engine->Scenes().LoadScene(GameScenes::kMain);
    }
    ~FirstStart() {
        engine.reset();
        DataManager::Reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    fs::path data;
    std::unique_ptr<eng::Engine> engine;
};

bool StartMenuRequested() {
    for (const auto& request : PanelManager::Instance().OpenRequests())
        if (request.name == "StartPanel") return true;
    return false;
}

// Runs the first scene until the start menu is asked for; the number of frames it took.
int RunToStartMenu(eng::Engine& engine) {
    PanelManager::Instance().RecordOpenRequests(true);
    engine.Scenes().LoadScene(GameScenes::kBoot);
    int frames = 0;
    for (; !StartMenuRequested() && frames < 1000; ++frames) engine.Step(1.f);
    return frames;
}

// Argument 0: the first start on a fresh folder; 1: a later start over the folder (and save)
// an earlier start left.
void BM_FirstFrameToStartMenu(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<FirstStart>();
        if (state.range(0) == 1) {
            RunToStartMenu(*start->engine);
            DataManager::Instance().FlushSaveData();
            start->Restart();
        }
        state.ResumeTiming();
        frames = RunToStartMenu(*start->engine);
        state.PauseTiming();
        if (!StartMenuRequested()) state.SkipWithError("the start menu was never asked for");
        start.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_FirstFrameToStartMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first drawn frame of the boot screen (argument 0) and of the start menu (1), with the
// offscreen renderer: a bundle's pictures are decoded when first drawn, so this is where the
// pictures a screen shows cost their decoding. The second draw of the same frame is measured
// too (argument + 2) to tell the decoding from the drawing.
void BM_FirstDrawnFrame(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    const bool startMenu = state.range(0) % 2 == 1, again = state.range(0) >= 2;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<FirstStart>();
        if (startMenu) {
            RunToStartMenu(*start->engine);
        } else {
            start->engine->Scenes().LoadScene(GameScenes::kBoot);
            start->engine->Step(1.f);
        }
        if (again) start->engine->RenderFrame();
        state.ResumeTiming();
        start->engine->RenderFrame();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_FirstDrawnFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_CopyShippedFiles(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    FirstStart start;
    for (auto _ : state) benchmark::DoNotOptimize(StreamingFilesCopy::Run());
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_CopyShippedFiles)->Unit(benchmark::kMillisecond);

void BM_BuildBootScreen(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    FirstStart start;
    eng::Node* parent = eng::Node::FindInScene("Canvas/BackPanel");
    for (auto _ : state) {
        SceneLoadingPanel* panel = SceneLoadingPanel::CreateFromShippedBundles(parent);
        state.PauseTiming();
        eng::Node::DestroyImmediate(panel->GetNode());
        state.ResumeTiming();
    }
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_BuildBootScreen)->Unit(benchmark::kMillisecond);

void BM_TablesAndNewSave(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    FirstStart start;
    StreamingFilesCopy::Run();
    for (auto _ : state) {
        state.PauseTiming();
        DataManager::Reset();
        fs::remove_all(start.data / "Archives");
        state.ResumeTiming();
        benchmark::DoNotOptimize(DataManager::Instance().InitialData());
    }
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_TablesAndNewSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
