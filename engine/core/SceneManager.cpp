/*
 * Switches scenes by clearing the active one, creating an empty scene under the new name and
 * running its registered builder on it; the persistent scene is left alone. LoadScene does so at
 * once, while asynchronous loads queue up and Tick advances only the first, so a load whose
 * activation is held also holds those behind it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr float kLoadStep = 0.3f;  // progress made per frame until the hold at 0.9
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!builders_.count(name)) {
        Log::Error("unknown scene {}", name);
        return false;
    }
    Activate(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!builders_.count(name)) {
        Log::Error("unknown scene {}", name);
        // Marked done so that code waiting on the operation is not left hanging.
        operation->done_ = true;
        return operation;
    }
    pending_.push_back({name, operation});
    return operation;
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), persistent_.get()}; }

void SceneManager::Tick() {
    if (pending_.empty()) return;
    PendingLoad& load = pending_.front();
    AsyncOperation& op = *load.operation;
    if (op.progress_ < kHeldProgress) {
        // From 0, three ticks give 0.3, 0.6 and 0.9, and the fourth can activate.
        op.progress_ = std::min(kHeldProgress, op.progress_ + kLoadStep);
        return;
    }
    if (!op.allowActivation_) return;
    // Copied because the erase ends the reference; the entry goes before the builder runs, which
    // may queue loads itself.
    const PendingLoad done = load;
    pending_.erase(pending_.begin());
    Activate(done.name);
    done.operation->progress_ = 1;
    done.operation->done_ = true;
}

void SceneManager::Activate(const std::string& name) {
    active_->Clear();
    active_ = std::make_unique<Scene>(name);
    builders_[name](*active_);
}

void SceneManager::UnloadAll() {
    pending_.clear();
    if (active_) active_->Clear();
    if (persistent_) persistent_->Clear();
}

}  // namespace eng
