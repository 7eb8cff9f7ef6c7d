/*
 * Ties a component to its node, its enabled state and the engine's routine scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace eng {

Component::Component() : life_(std::make_shared<int>(0)) {}

// A copy starts without a node and not yet awoken, with a life token of its own, so it does not
// keep the original's token alive.
Component::Component(const Component& other) : enabled_(other.enabled_), life_(std::make_shared<int>(0)) {}

Component::~Component() {
    // The token expires first, so delegates bound to this component are already inert while its
    // routines are stopped.
    life_.reset();
    if (Engine::Exists()) Engine::Get().Routines().StopAllOf(this);
}

RectTransform& Component::Transform() const { return node_->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or on an inactive node only the flag changes, with no callback.
    if (!node_ || !node_->ActiveInHierarchy() || !awoken_) return;
    if (enabled) OnEnable();
    else OnDisable();
    node_->MarkChanged();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // An active node is enough: a disabled component may still start routines.
    if (!IsActiveAndEnabled() && !(node_ && node_->ActiveInHierarchy())) {
        Log::Error("cannot start a routine on inactive {}", node_ ? node_->Name() : std::string("(no node)"));
        return 0;
    }
    return Engine::Get().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Get().Routines().Stop(handle);
}

void Component::StopAllRoutines() { Engine::Get().Routines().StopAllOf(this); }

}  // namespace eng
