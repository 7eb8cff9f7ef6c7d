#include "game/data/GameScenes.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GameManager.h"
#include "game/data/SceneLoadingPanel.h"

namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr float kViewHeight = 10;  // world units the camera shows from bottom to top

// One canvas unit is one reference pixel; the canvas fills the camera's view.
eng::Node* AddCanvas(const char* name) {
    eng::Node* canvas = eng::Node::Create(name);
    canvas->Transform().SetSizeDelta({kCanvasWidth, kCanvasHeight});
    canvas->Transform().SetLocalScale({kViewHeight / kCanvasHeight, kViewHeight / kCanvasHeight});
    return canvas;
}

void AddLayer(eng::Node* canvas, const char* name) {
    eng::Node* layer = eng::Node::Create(name, canvas);
    layer->Transform().SetAnchors({0, 0}, {1, 1});
    layer->Transform().SetSizeDelta({0, 0});
}

}  // namespace

void GameScenes::BuildLayers(eng::Scene&) {
    eng::Node* camera = eng::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->Transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>()->SetOrthographicSize(kViewHeight / 2);

    eng::Node* canvas = AddCanvas("Canvas");
    AddLayer(canvas, "BackPanel");
    AddLayer(canvas, "MainPanel");
    AddLayer(canvas, "HitPanel");

    eng::Node::Create("EventSystem")->AddComponent<eng::EventSystem>();
}

void GameScenes::Register(eng::SceneManager& scenes) {
    scenes.RegisterScene(kBoot, [](eng::Scene& scene) {
        BuildLayers(scene);
        // The boot screen's own canvas stays through the load of the main scene, over it, until
        // the screen closes.
        eng::Node* loadingCanvas = AddCanvas(kLoadingCanvas);
        eng::Node::DontDestroyOnLoad(loadingCanvas);
        SceneLoadingPanel* loading = SceneLoadingPanel::CreateFromShippedBundles(loadingCanvas);
        GameManager* start = eng::Node::Create("GameManager")->AddComponent<GameManager>();  // starts the game
        start->sceneLoadingPanel = loading;
    });
    scenes.RegisterScene(kMain, [](eng::Scene& scene) { BuildLayers(scene); });
}
