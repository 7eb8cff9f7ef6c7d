#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

// Builds scenes by name, keeps the active one and the persistent scene whose objects
// survive loads, and loads scenes asynchronously with held activation.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    // Replaces the active scene at once; false for an unknown name.
    bool LoadScene(const std::string& name);
    // Starts loading; the scene is built when activation is allowed, over a few frames.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    // Active scene first, then the persistent one.
    std::vector<Scene*> LoadedScenes() const;

    // Advances pending loads; called once a frame by the engine.
    void Tick();
    bool HasPendingLoads() const { return !pending_.empty(); }
    // Destroys every scene's objects (engine shutdown).
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Activate(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<PendingLoad> pending_;
};

}  // namespace eng
