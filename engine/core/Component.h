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

    // The class name its ENG_COMPONENT line gives.
    const char* TypeName() const { return ComponentTypeName(); }
    // A copy of this component for a cloned node (nullptr when the type cannot be copied).
    std::unique_ptr<Component> CloneComponent() const { return CopyComponent(); }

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

    // Written by ENG_COMPONENT; private, so the macro works in any section of a class.
    virtual const char* ComponentTypeName() const = 0;
    virtual std::unique_ptr<Component> CopyComponent() const = 0;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    std::shared_ptr<int> life_;
};

// The type name of the component class T, as its ENG_COMPONENT line gives it.
template <typename T>
constexpr const char* ComponentName() {
    return T::StaticTypeName();
}

namespace detail {
template <typename T>
std::unique_ptr<Component> CloneAs(const T& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(source);
    } else {
        Log::Error("component {} cannot be cloned", ComponentName<T>());
        return nullptr;
    }
}
}  // namespace detail

}  // namespace eng

// Every component class writes this in its body: its type name (eng::ComponentName<T>())
// and its copy for clones. It changes no access: the class's members after it keep the
// access they had before it, whichever section it stands in.
#define ENG_COMPONENT(T)                                                                          \
    friend constexpr const char* ::eng::ComponentName<T>();                                       \
    static constexpr const char* StaticTypeName() { return #T; }                                  \
    const char* ComponentTypeName() const override { return #T; }                                 \
    std::unique_ptr<::eng::Component> CopyComponent() const override { return ::eng::detail::CloneAs<T>(*this); }
