#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/NodeRef.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

struct SDL_Window;

namespace eng {

class Renderer;
class FontLibrary;
class TextCache;
class TextPainter;

struct EngineOptions {
    bool headless = true;
    int canvasWidth = 1080;   // the reference canvas
    int canvasHeight = 1920;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Frostyard";
    std::optional<std::string> fontPath;  // overrides the system CJK font
};

// The phases of a frame, in order, with a slot for each module that hooks in.
enum class FramePhase { Input, Tweens, Layout, Render, EndOfFrame };

// Owns the scenes, the clock, the routines and the drawing backend, and runs frames:
// input, fixed steps, update, routines, tweens, late update, layout, render, end of frame,
// destroys. Engine::Run drives it from a window; Engine::Step drives one headless frame.
class Engine {
public:
    // The one engine; nullptr and an error text when the backend cannot start.
    static std::unique_ptr<Engine> Create(const EngineOptions& options, std::string* error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists() { return instance_ != nullptr; }
    static Engine& Get() { return *instance_; }

    // The window loop; returns when the window is closed or Quit is called.
    void Run();
    // One frame with a manual clock (headless).
    void Step(float dt);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Thread-safe: runs `work` on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    using HookId = uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);
    // Modules report ongoing work (a running tween, a pending download) so the window
    // keeps drawing; an idle screen waits for input.
    HookId AddBusyQuery(std::function<bool()> busy);

    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    Input& GetInput() { return input_; }
    const EngineOptions& Options() const { return options_; }
    bool Headless() const { return options_.headless; }

    // The renderer (headless: an offscreen one made on first use).
    Renderer& GetRenderer();
    FontLibrary& Fonts();
    TextCache& Texts();
    // Sets plain text on the engine's renderer with its fonts and text cache.
    TextPainter& Painter();
    // Draws the current frame now (headless tests call it before reading pixels).
    void RenderFrame();

    void MarkDirty() { dirty_ = true; }
    void QueueDestroy(NodeRef node) { destroyQueue_.push_back(std::move(node)); }

private:
    explicit Engine(const EngineOptions& options);
    bool StartBackend(std::string* error);
    bool OpenFonts(std::string* error);
    void Frame(float dt);
    void RunPhase(FramePhase phase);
    void RunPosted();
    void ForEachActiveComponent(const std::function<void(Component&)>& call);
    void PumpWindowEvents();
    bool Busy() const;
    void DestroyQueued();

    static inline Engine* instance_ = nullptr;

    EngineOptions options_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    Input input_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<TextPainter> painter_;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    std::vector<std::pair<HookId, std::function<bool()>>> busyQueries_;
    HookId nextHook_ = 1;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<NodeRef> destroyQueue_;
    float fixedAccumulator_ = 0;
    bool dirty_ = true;
    bool quitRequested_ = false;
};

}  // namespace eng
