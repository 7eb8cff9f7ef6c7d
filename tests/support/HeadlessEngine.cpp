/*
 * Creates the engine, registers scenes and screens, then loads the main scene; the registrations
 * come first so that they are in place when the scene loads. A failed creation throws with the
 * engine's own message, so a constructed object holds an engine.
 */
#include "HeadlessEngine.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "game/GameScreens.h"
#include "game/data/GameScenes.h"

namespace testsupport {

HeadlessEngine::HeadlessEngine() {
    std::string error;
    engine_ = eng::Engine::Create(eng::EngineOptions{}, &error);
    if (!engine_) throw std::runtime_error("cannot start a headless engine: " + error);
    GameScenes::Register(engine_->Scenes());
    ScreenList screens(eng::ComponentRegistry::Shared());
    GameScreens::Register(screens);
    engine_->Scenes().LoadScene(GameScenes::kMain);
}

HeadlessEngine::~HeadlessEngine() = default;

void HeadlessEngine::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

}  // namespace testsupport
