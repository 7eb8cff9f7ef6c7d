/*
 * Keeps the root tweens alive and drives them from a hook in the engine's frame. Update and
 * KillWhere both walk a copy of the list, because tween callbacks can come back in and change it.
 * Killed tweens stay listed until the next Update sweeps them out.
 */
#include "engine/motion/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/EngineLink.h"
#include "engine/motion/Tweener.h"

namespace eng {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<Tweener> tween) {
    // Tried on every Add: a tween made before an engine exists is stored, and a later Add does the
    // hooking.
    HookIntoEngine();
    tween->createdFrame = Time::FrameCount();
    roots_.push_back(std::move(tween));
}

void TweenManager::HookIntoEngine() {
    if (hooked_ || !Engine::Exists()) return;
    hooked_ = true;
    auto link = std::make_shared<EngineLink>([this] { EngineGone(); });
    Engine::Get().AddHook(FramePhase::Tweens, [this, link] { Update(); });
    Engine::Get().AddBusyQuery([this, link] { return RunningCount() > 0; });
}

void TweenManager::EngineGone() {
    // Lets the next Add hook into a new engine.
    hooked_ = false;
    auto dropped = std::move(roots_);  // their callbacks may still reach this manager
    roots_.clear();
}

void TweenManager::Update() {
    const uint64_t frame = Time::FrameCount();
    const auto snapshot = roots_;  // callbacks may add or kill tweens
    bool ran = false;
    for (const auto& tween : snapshot) {
        if (tween->inSequence || tween->Finished()) continue;
        // A step of 0 still places the tween, so one without delay captures its start value in
        // this frame, and one without length completes at once.
        const double dt = tween->createdFrame == frame ? 0.0 : tween->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        tween->Advance(dt);
        ran = true;
    }
    // Sweeps the live list rather than the copy, which keeps tweens added by callbacks for the
    // next frame.
    std::erase_if(roots_, [](const auto& t) { return t->inSequence || t->Finished(); });
    if (ran) Engine::Get().MarkDirty();
}

int TweenManager::KillTarget(const Node* node, bool complete) {
    // Returns early so that null never selects tweens that have no target.
    if (!node) return 0;
    return KillWhere([node](const Tweener& t) { return t.Target() == node; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tweener&) { return true; }, complete);
}

int TweenManager::KillWhere(const std::function<bool(const Tweener&)>& match, bool complete) {
    int killed = 0;
    const auto snapshot = roots_;  // completion callbacks may make new tweens
    for (const auto& tween : snapshot) {
        // Checked at each turn, since an earlier completion callback may have finished this tween
        // or moved it into a sequence.
        if (tween->inSequence || tween->Finished() || !match(*tween)) continue;
        if (complete) tween->Complete();
        else tween->Kill();
        ++killed;
    }
    return killed;
}

size_t TweenManager::RunningCount() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(),
                                             [](const auto& t) { return !t->inSequence && !t->Finished(); }));
}

}  // namespace eng
