#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace eng {

class Node;
class RectTransform;
struct RenderContext;

using RoutineHandle = uint64_t;

// A piece of behaviour attached to a node. The engine calls the life-cycle steps:
// Awake once when the node first becomes active, OnEnable/OnDisable as it becomes active or
// inactive, Start before its first Update, Update/FixedUpdate/LateUpdate every frame while
// active and enabled, Render during drawing, OnDestroy when the node goes.
class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual const char* TypeName() const = 0;
    // A copy of this component for a cloned node (nullptr when the type cannot be copied).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    Node* GetNode() const { return node_; }
    RectTransform& Transform() const;
    template <typename T>
    T* GetComponent() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine now up to its first wait; it then belongs to this component's node.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Expires when the component is destroyed (delegates bound to it then turn inert).
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Render(RenderContext&) {}
    // Where the component is drawn among the others: lower keys first, equal keys in tree order.
    virtual int64_t DrawOrderKey() const { return 0; }

private:
    friend class Node;
    friend class Engine;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    std::shared_ptr<int> life_;
};

namespace detail {
template <typename T>
std::unique_ptr<Component> CloneAs(const T& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(source);
    } else {
        Log::Error("component {} cannot be cloned", T::StaticTypeName());
        return nullptr;
    }
}
}  // namespace detail

}  // namespace eng

// Every component class writes this in its body: its type name and its copy for clones.
#define ENG_COMPONENT(T)                                                                         \
public:                                                                                          \
    static constexpr const char* StaticTypeName() { return #T; }                                 \
    const char* TypeName() const override { return #T; }                                        \
    std::unique_ptr<::eng::Component> CloneComponent() const override { return ::eng::detail::CloneAs<T>(*this); } \
                                                                                                 \
private:
