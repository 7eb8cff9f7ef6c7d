#pragma once
#include <functional>
#include <utility>

namespace eng {

// Captured by a module's engine hooks: when the engine destroys its hooks on the way out,
// the last copy goes and the module lets go of what belonged to that engine.
class EngineLink {
public:
    explicit EngineLink(std::function<void()> onGone) : onGone_(std::move(onGone)) {}
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;
    ~EngineLink() { onGone_(); }

private:
    std::function<void()> onGone_;
};

}  // namespace eng
