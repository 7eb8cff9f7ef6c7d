#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Node;
class Tweener;

// Owns every root tween and advances them once a frame in the engine's tween phase. It hooks
// into the running engine when the first tween is made and lets go of every tween when that
// engine goes away.
class TweenManager {
public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<Tweener> tween);
    // Kills every root tween whose target is `node` (completing them first when asked);
    // returns how many there were.
    int KillTarget(const Node* node, bool complete);
    int KillAll(bool complete);
    // Root tweens still running.
    size_t RunningCount() const;

private:
    TweenManager() = default;
    void HookIntoEngine();
    void Update();
    void EngineGone();
    int KillWhere(const std::function<bool(const Tweener&)>& match, bool complete);

    std::vector<std::shared_ptr<Tweener>> roots_;
    bool hooked_ = false;
};

}  // namespace eng
