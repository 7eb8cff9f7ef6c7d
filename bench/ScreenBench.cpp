// One frame of the home screen in the middle of a run (day 12, four statuses, a full bag), on
// the headless engine's software renderer: once through the engine (the widget tree walked,
// sorted and drawn, texts from the text cache), once as the same frame's draw list, recorded by
// the renderer, sent straight to SDL. The ratio is what the engine's layer costs per frame.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "game/GameScreens.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/GameScenes.h"
#include "game/framework/PanelManager.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/home/ScorePanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The headless engine as the program starts it, the built assets copied into a fresh data
// folder, a normal run started and the home screen opened on day 12 with four statuses and one
// card of every item. Logging is off while it lives.
class MidRunHome {
public:
    MidRunHome() : folder_(fs::temp_directory_path() / ("frostyard-screen-bench-" + std::to_string(std::random_device{}()))) {
        eng::Log::SetEnabled(false);
        engine_ = eng::Engine::Create(eng::EngineOptions{}, &error_);
        if (!engine_) return;
        GameScenes::Register(engine_->Scenes());
        ScreenList screens(eng::ComponentRegistry::Shared());
        GameScreens::Register(screens);
        engine_->Scenes().LoadScene(GameScenes::kMain);
        const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
        fs::create_directories(folder_);
        if (!eng::Application::SetFolders(assets.string(), folder_.string(), &error_)) return;
        if (StreamingFilesCopy::Run().failed != 0 || !DataManager::Instance().InitialData()) {
            error_ = "the built assets do not install; build the assets first";
            return;
        }
        GameRandom::SetSeed(12);
        DataManager::Instance().NewGame(1001, {}, 0);
        for (ProtoBuf::GuideData& step : *DataManager::GetPlayerModel()->mutable_guidedatalist()) step.set_status(1);
        ProtoBuf::WorldModel& world = *DataManager::GetWorldModel();
        world.set_day(12);
        world.set_date(5);
        RoleProxy& role = *DataManager::RoleProxy;
        for (int32_t status : {10004, 10018, 10026, 10022}) role.AddTempStatus(status);
        for (int32_t item = 101; item <= 115; ++item) role.AddItem(item, item % 3 + 1);
        PanelManager& manager = PanelManager::Instance();
        home_ = manager.OpenPanel<ScorePanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                              ScorePanel::MakeArgs(DataManager::GetRoleModel()->mutable_role()));
        if (!home_) {
            error_ = "the home screen does not open";
            return;
        }
        for (int i = 0; i < 60; ++i) engine_->Step(1.f / 60);  // past the opening, the text cache warm
        engine_->RenderFrame();
    }
    ~MidRunHome() {
        DataManager::Reset();
        engine_.reset();
        eng::Log::SetEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    const std::string& Error() const { return error_; }
    bool Ready() const { return home_ != nullptr; }
    eng::Engine& Engine() { return *engine_; }

private:
    fs::path folder_;
    std::string error_;
    std::unique_ptr<eng::Engine> engine_;
    ScorePanel* home_ = nullptr;
};

void BM_HomeScreenEngineFrame(benchmark::State& state) {
    MidRunHome home;
    if (!home.Ready()) return state.SkipWithError(home.Error().c_str());
    for (auto _ : state) home.Engine().RenderFrame();
    state.counters["draws"] = double(home.Engine().GetRenderer().DrawCalls());
}
BENCHMARK(BM_HomeScreenEngineFrame)->Unit(benchmark::kMillisecond);

// The recorded frame issued as SDL calls.
void Replay(SDL_Renderer* sdl, const std::vector<eng::Renderer::DrawCommand>& frame) {
    using Kind = eng::Renderer::DrawCommand::Kind;
    for (const eng::Renderer::DrawCommand& draw : frame) {
        switch (draw.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(sdl, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
                SDL_RenderClear(sdl);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawColor(sdl, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
                SDL_RenderFillRectF(sdl, &draw.target);
                break;
            case Kind::Texture:
                SDL_SetTextureColorMod(draw.texture, draw.color.r, draw.color.g, draw.color.b);
                SDL_SetTextureAlphaMod(draw.texture, draw.color.a);
                SDL_SetTextureBlendMode(draw.texture, draw.blend);
                SDL_RenderCopyExF(sdl, draw.texture, draw.hasSource ? &draw.source : nullptr, &draw.target, draw.angle,
                                  &draw.center, SDL_FLIP_NONE);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(sdl, draw.clipped ? &draw.clip : nullptr); break;
        }
    }
    SDL_RenderPresent(sdl);
}

void BM_HomeScreenDrawListToSdl(benchmark::State& state) {
    MidRunHome home;
    if (!home.Ready()) return state.SkipWithError(home.Error().c_str());
    eng::Renderer& renderer = home.Engine().GetRenderer();
    std::vector<eng::Renderer::DrawCommand> frame;
    renderer.RecordDrawList(&frame);
    home.Engine().RenderFrame();
    renderer.RecordDrawList(nullptr);
    const eng::Renderer::Pixels drawn = renderer.ReadPixels();
    Replay(renderer.Handle(), frame);
    // 1 when the replay paints the engine's picture pixel for pixel.
    state.counters["same_picture"] = renderer.ReadPixels().rgba == drawn.rgba ? 1 : 0;
    for (auto _ : state) Replay(renderer.Handle(), frame);
    state.counters["draws"] = double(frame.size());
}
BENCHMARK(BM_HomeScreenDrawListToSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
