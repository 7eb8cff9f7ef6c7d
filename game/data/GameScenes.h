#pragma once

namespace eng {
class SceneManager;
class Scene;
}  // namespace eng

// The game's two scenes: "Boot", where the start-up object lives and the boot loading screen
// shows on a canvas of its own (kept across the load until the screen closes), and
// "MainScene". Both carry the camera "Main Camera" and the screen layers "Canvas/BackPanel",
// "Canvas/MainPanel" and "Canvas/HitPanel" (drawn in that order), and the event system that
// turns the pointer into widget events.
class GameScenes {
public:
    static constexpr const char* kBoot = "Boot";
    static constexpr const char* kMain = "MainScene";
    static constexpr const char* kLoadingCanvas = "LoadingCanvas";

    static void Register(eng::SceneManager& scenes);
    static void BuildLayers(eng::Scene& scene);
};
