#pragma once
#include <functional>

#include "engine/core/Engine.h"

namespace eng {

// Keeps one busy query on the engine for as long as it is set, so the window goes on
// drawing while a component animates. A copy (for a cloned component) starts unset.
class BusyRegistration {
public:
    BusyRegistration() = default;
    BusyRegistration(const BusyRegistration&) {}
    BusyRegistration& operator=(const BusyRegistration&) = delete;
    ~BusyRegistration() { Clear(); }

    void Set(std::function<bool()> busy) {
        Clear();
        if (!Engine::Exists()) return;
        engine_ = &Engine::Get();
        id_ = engine_->AddBusyQuery(std::move(busy));
    }
    void Clear() {
        if (id_ != 0 && Engine::Exists() && &Engine::Get() == engine_) engine_->RemoveHook(id_);
        id_ = 0;
    }

private:
    Engine* engine_ = nullptr;
    Engine::HookId id_ = 0;
};

}  // namespace eng
