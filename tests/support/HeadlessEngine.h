#pragma once
#include <memory>

#include "engine/core/Engine.h"

namespace testsupport {

// A headless engine on a manual clock, started as the program starts: every screen class
// registered for the templates, and the game's "MainScene" loaded with the camera
// "Main Camera" and the layers "Canvas/BackPanel", "Canvas/MainPanel", "Canvas/HitPanel".
class HeadlessEngine {
public:
    HeadlessEngine();
    ~HeadlessEngine();

    eng::Engine& operator*() { return *engine_; }
    eng::Engine* operator->() { return engine_.get(); }
    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.f / 60);

private:
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testsupport
