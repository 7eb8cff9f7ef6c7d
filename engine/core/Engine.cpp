/*
 * Runs the game one frame at a time in a fixed order of phases and owns the window, renderer,
 * fonts and text objects behind it. With a window, a loop measures time, collects events and
 * sleeps when there is nothing to do; a caller can also step single frames with its own time. Work
 * posted from other threads waits in a queue and runs at the start of a frame, on the thread that
 * runs the frame.
 */
#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RenderContext.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextPainter.h"

namespace eng {
namespace {
constexpr int kMaxFixedStepsPerFrame = 5;
constexpr float kMaxFrameDelta = 0.1f;  // a long stall is not replayed as one huge step
constexpr Color kBackground{0.05f, 0.06f, 0.08f, 1};
}  // namespace

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options, std::string* error) {
    if (instance_) {
        if (error) *error = "an engine is already running";
        return nullptr;
    }
    std::unique_ptr<Engine> engine(new Engine(options));
    // A failed start destroys the engine here, which clears `instance_`, so Create can be called
    // again.
    if (!engine->StartBackend(error)) return nullptr;
    return engine;
}

Engine::Engine(const EngineOptions& options) : options_(options) {
    instance_ = this;
    Time::Reset();
}

// The order matters. Scenes go while `instance_` is still set, because component destructors use
// it to stop their routines. The painter goes before the texts, fonts and renderer it was built
// from, and the renderer before its window.
Engine::~Engine() {
    scenes_.UnloadAll();
    painter_.reset();
    texts_.reset();
    fonts_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    instance_ = nullptr;
}

// Headless start touches no SDL video and fails only when a font was asked for and cannot be
// opened. With a window, every failure fills `error`, and what was already made is left to the
// destructor.
bool Engine::StartBackend(std::string* error) {
    // A font that was asked for is checked at start in both backends; the default ones open on first use.
    if (options_.headless) return !options_.fontPath || options_.fontPath->empty() || OpenFonts(error);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no display available: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to drivers that show nothing; a player without a display is told so.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver without display is accepted when SDL_VIDEODRIVER is set, since it was then chosen
    // on purpose.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        if (error) *error = "no display available (DISPLAY and WAYLAND_DISPLAY are not set); use --headless to run without a window";
        return false;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = Renderer::CreateForWindow(window_, options_.canvasWidth, options_.canvasHeight);
    if (!renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    return OpenFonts(error);
}

bool Engine::OpenFonts(std::string* error) {
    // The library stays in `fonts_` even when opening fails, so Fonts() still has an object to
    // return and logs the error once, not at each call.
    fonts_ = std::make_unique<FontLibrary>();
    return fonts_->Open(options_.fontPath, error);
}

Renderer& Engine::GetRenderer() {
    // Only a headless engine gets here without a renderer; a window start creates one or fails.
    if (!renderer_) renderer_ = Renderer::CreateOffscreen(options_.canvasWidth, options_.canvasHeight);
    return *renderer_;
}

FontLibrary& Engine::Fonts() {
    if (!fonts_) {
        std::string error;
        if (!OpenFonts(&error)) Log::Error("{}", error);
    }
    return *fonts_;
}

TextCache& Engine::Texts() {
    if (!texts_) texts_ = std::make_unique<TextCache>();
    return *texts_;
}

TextPainter& Engine::Painter() {
    if (!painter_) painter_ = std::make_unique<TextPainter>(GetRenderer(), Fonts(), Texts());
    return *painter_;
}

void Engine::Post(std::function<void()> work) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(work));
    }
    // The loop may be asleep waiting for an event, so one is pushed to wake it and the work does
    // not wait for the timeout.
    if (window_) {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

void Engine::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // The queue is taken under the lock but run outside it, so work may post more without
        // deadlock; that lands in the next frame.
        work.swap(posted_);
    }
    for (auto& w : work) w();
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

Engine::HookId Engine::AddBusyQuery(std::function<bool()> busy) {
    // Hooks and busy queries draw on the same counter, so an id belongs to one of them only and
    // RemoveHook can search both.
    busyQueries_.emplace_back(nextHook_, std::move(busy));
    return nextHook_++;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
    std::erase_if(busyQueries_, [id](const auto& q) { return q.first == id; });
}

void Engine::RunPhase(FramePhase phase) {
    // The calls are copied first because a hook may add or remove hooks. One added now waits for
    // the next run of its phase, and one removed by an earlier hook still runs this time.
    std::vector<std::function<void()>> due;
    for (const Hook& h : hooks_)
        if (h.phase == phase) due.push_back(h.run);
    for (auto& run : due) run();
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& call) {
    // Components are gathered before any is called, since a call may destroy, disable or add some.
    // Each is tested again just before its turn, and one added during the pass waits for the next
    // pass.
    std::vector<CompRef<Component>> snapshot;
    std::function<void(Node&)> gather = [&](Node& n) {
        // An inactive node hides its whole subtree, so its children are not visited.
        if (!n.ActiveSelf()) return;
        for (const auto& c : n.Components())
            if (c->Enabled()) snapshot.emplace_back(c.get());
        for (size_t i = 0; i < n.ChildCount(); ++i) gather(*n.Child(i));
    };
    for (Scene* scene : scenes_.LoadedScenes())
        for (Node* root : scene->Roots()) gather(*root);
    for (const auto& ref : snapshot)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*c);
}

// The limit on a frame's length is applied in Run, not here.
void Engine::Step(float dt) { Frame(dt); }

void Engine::Frame(float dt) {
    Time::Advance(dt);
    RunPosted();
    scenes_.Tick();
    RunPhase(FramePhase::Input);
    // Cleared once the Input hooks have run, so the next frame does not handle the same events
    // again.
    input_.ClearEvents();

    fixedAccumulator_ += Time::DeltaTime();
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
    // frame.
    for (int i = 0; fixedAccumulator_ >= Time::FixedDeltaTime() && i < kMaxFixedStepsPerFrame; ++i) {
        fixedAccumulator_ -= Time::FixedDeltaTime();
        ForEachActiveComponent([](Component& c) { c.FixedUpdate(); });
    }
    // At most one step of backlog is kept. After a frame of 0.2 with a step of 0.02, five steps
    // run and the 0.1 left is cut to 0.02, so slow frames do not pile up ever more steps.
    fixedAccumulator_ = std::min(fixedAccumulator_, Time::FixedDeltaTime());

    ForEachActiveComponent([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
        // Start may have disabled the component or its node, so this is tested again before the
        // first Update.
        if (c.IsActiveAndEnabled()) c.Update();
    });
    routines_.Tick();
    RunPhase(FramePhase::Tweens);
    ForEachActiveComponent([](Component& c) { c.LateUpdate(); });
    RunPhase(FramePhase::Layout);
    // An unchanged picture is not drawn again; the other phases run all the same.
    if (window_ && (dirty_ || Busy())) RenderFrame();
    routines_.TickEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    // Queued nodes go last, so they stay valid through every phase of the frame in which they were
    // queued.
    DestroyQueued();
}

void Engine::RenderFrame() {
    Renderer& renderer = GetRenderer();
    renderer.Clear(kBackground);
    const Camera* camera = Camera::Main();
    const float w = static_cast<float>(options_.canvasWidth), h = static_cast<float>(options_.canvasHeight);
    // Without a camera the view is centred on the origin and 10 units high, the same scale as a
    // camera of the default size.
    RenderContext ctx{renderer, camera ? camera->Transform().Position() : Vec3{},
                      camera ? camera->PixelsPerUnit() : h / 10.f, w, h};
    // Tree order, then stably by draw-order key (canvases sort their widgets this way).
    std::vector<std::pair<int64_t, CompRef<Component>>> drawn;
    ForEachActiveComponent([&drawn](Component& c) { drawn.emplace_back(c.DrawOrderKey(), &c); });
    // The sort must be stable: components with equal keys keep the tree order they were gathered
    // in.
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : drawn)
        if (Component* c = entry.second.Get(); c && c->IsActiveAndEnabled()) c->Render(ctx);
    RunPhase(FramePhase::Render);
    renderer.Present();
    dirty_ = false;
}

void Engine::DestroyQueued() {
    // The queue is moved out first, so nodes queued during destruction wait for the next frame. A
    // node may already have gone along with its parent, hence the test on the reference.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const NodeRef& ref : queue)
        if (Node* n = ref.Get()) Node::DestroyImmediate(n);
}

// While this is true the loop does not sleep and each frame is drawn, so a busy query must turn
// false once its work ends.
bool Engine::Busy() const {
    return scenes_.HasPendingLoads() ||
           std::any_of(busyQueries_.begin(), busyQueries_.end(), [](const auto& q) { return q.second(); });
}

void Engine::PumpWindowEvents() {
    SDL_Event e;
    const float h = static_cast<float>(options_.canvasHeight);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quitRequested_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL counts y down from the top, input counts it up from the bottom: at canvas
                // height 1920, y 100 becomes 1820.
                if (e.button.button == SDL_BUTTON_LEFT) input_.PushDown({float(e.button.x), h - float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input_.PushUp({float(e.button.x), h - float(e.button.y)});
                break;
            case SDL_MOUSEMOTION: input_.PushMove({float(e.motion.x), h - float(e.motion.y)}); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
                    case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
                    default: break;
                }
                break;
            default: break;
        }
        // Every event asks for a redraw, including the wake-up sent by Post.
        dirty_ = true;
    }
}

void Engine::Run() {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quitRequested_) {
        // The null pointer leaves the event in the queue for PumpWindowEvents. After 250 ms
        // without one a frame runs anyway.
        if (!dirty_ && !Busy() && !routines_.HasWaiting()) SDL_WaitEventTimeout(nullptr, 250);
        PumpWindowEvents();
        if (quitRequested_) break;
        const uint64_t now = SDL_GetPerformanceCounter();
        // Time slept above counts too, so after a full 250 ms wait the game still advances by only
        // 0.1 seconds.
        Frame(std::min(static_cast<float>((now - last) / frequency), kMaxFrameDelta));
        last = now;
        const int fps = Application::TargetFrameRate();
        if (fps > 0) {
            const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
            const double budget = 1.0 / fps;
            // At 60 frames per second the budget is about 16.7 ms; a frame that took 5 ms sleeps
            // for 11, as the fraction is cut off. The sleep becomes part of the next frame's
            // delta.
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
    // The engine still exists at this point, so quit handlers can use it.
    Application::NotifyQuit();
}

}  // namespace eng
