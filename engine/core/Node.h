#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Scene;

// A named object in a scene tree: an active flag, a tag, ordered children, components and
// a rectangle transform. Nodes are owned by their parent (root nodes by their scene).
class Node {
public:
    // A new node under `parent`, or a root of the active scene when there is none.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Changes each time the node leaves the active hierarchy; routines compare it.
    uint64_t ActivationEpoch() const { return epoch_; }

    // The parent node; nullptr for the roots of a scene.
    Node* Parent() const;
    void SetParent(Node* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    bool IsChildOf(const Node* ancestor) const;

    // A descendant by a relative path such as "Canvas/MainPanel" (inactive ones included).
    Node* Find(std::string_view path) const;
    // An active object by path from the roots of the loaded scenes.
    static Node* FindInScene(std::string_view path);
    Scene* GetScene() const;

    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Destroys the node and its subtree at the end of the frame (at once with no engine).
    static void Destroy(Node* node);
    static void DestroyImmediate(Node* node);
    bool IsDestroying() const { return destroying_; }
    // A deep copy (components, children, layout) placed under `parent`, keeping its layout.
    Node* Clone(Node* parent) const;
    // Keeps the node across scene loads (under the engine's persistent root).
    static void DontDestroyOnLoad(Node* node);

    NodeRef Ref() const { return NodeRef(this); }
    const std::shared_ptr<NodeRef::Lifeline>& Lifeline() const { return lifeline_; }
    void MarkChanged() const;

private:
    friend class Scene;
    explicit Node(std::string name);
    size_t SiblingCount() const;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child, size_t index);
    void Activated();
    void Deactivated();
    void DestroyTree();
    std::unique_ptr<Node> CloneDetached() const;
    template <typename T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_, tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool sceneRoot_ = false;
    uint64_t epoch_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on a scene's hidden root only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_{this};
    std::shared_ptr<NodeRef::Lifeline> lifeline_;
};

template <typename T>
T* Node::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
void Node::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        if (firstOnly && !out.empty()) return;
        child->Collect(out, includeInactive, firstOnly);
    }
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

// A weak handle to a component: empty once its node is gone.
template <typename T>
class CompRef {
public:
    CompRef() = default;
    CompRef(T* component) : component_(component), life_(component ? component->LifeToken() : std::weak_ptr<const void>{}) {}  // NOLINT
    T* Get() const { return life_.expired() ? nullptr : component_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* component_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace eng
