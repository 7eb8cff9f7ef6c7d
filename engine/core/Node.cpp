/*
 * Keeps a tree of nodes in which a parent owns its children, and drives the life of the components
 * attached to them. A change of parent or active flag compares ActiveInHierarchy before and after,
 * and a flip runs Activated or Deactivated down the subtree. Both call component code, which may
 * change the tree in turn, so children are revisited through NodeRefs and checked again.
 * Destruction is queued on the engine when there is one and otherwise happens at once.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

Scene& ActiveScene() {
    if (Engine::Exists()) return *Engine::Get().Scenes().ActiveScene();
    static Scene detached("Detached");  // node trees built without an engine (tools, tests)
    return detached;
}

// Splits "a/b/c" into its first part and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

NodeRef::NodeRef(const Node* node) : life_(node ? node->Lifeline() : nullptr) {}

Node::Node(std::string name) : name_(std::move(name)), lifeline_(std::make_shared<NodeRef::Lifeline>(NodeRef::Lifeline{this})) {}

// The lifeline is cleared first, so a NodeRef to this node already reads as dead while its
// children, and then its components, are torn down.
Node::~Node() {
    lifeline_->node = nullptr;
    children_.clear();
    components_.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    Node& owner = parent ? *parent : ActiveScene().Root();
    owner.Adopt(std::move(node), owner.children_.size());
    return raw;
}

// Only a chain of active nodes that ends at a scene root counts. A detached subtree is therefore
// inactive whatever its flags say, which keeps callbacks from running while it is being built.
bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
        if (n->sceneRoot_) return true;
    }
    return false;  // detached from any scene
}

// Under an inactive ancestor only the flag changes. The callbacks follow later, when that ancestor
// becomes active.
void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (!was && now) Activated();
    if (was && !now) Deactivated();
    MarkChanged();
}

void Node::Activated() {
    // Callbacks may attach components and reallocate components_, so the loop walks a copy. A
    // component added meanwhile is woken by Attach itself.
    const std::vector<Component*> snapshot = [&] {
        std::vector<Component*> v;
        for (auto& c : components_) v.push_back(c.get());
        return v;
    }();
    const NodeRef self = Ref();
    for (Component* c : snapshot) {
        if (!self.Alive() || !ActiveInHierarchy()) return;
        // Awake runs once in a component's life, OnEnable again on later activations. The flag is
        // set before the call, so a nested activation does not wake the component twice.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && ActiveInHierarchy()) c->OnEnable();
    }
    std::vector<NodeRef> kids;
    for (auto& child : children_) kids.push_back(child->Ref());
    // An earlier callback may have destroyed, moved or switched off a child, or this node, since
    // the list was taken.
    for (const NodeRef& k : kids)
        if (Node* child = k.Get(); child && child->parent_ == this && child->activeSelf_ && ActiveInHierarchy()) child->Activated();
}

void Node::Deactivated() {
    // Raised before the callbacks, so a value saved earlier no longer matches once the node has
    // been deactivated.
    ++epoch_;
    for (auto& c : components_)
        if (c->enabled_ && c->awoken_) c->OnDisable();
    std::vector<NodeRef> kids;
    for (auto& child : children_) kids.push_back(child->Ref());
    for (const NodeRef& k : kids)
        if (Node* child = k.Get(); child && child->parent_ == this && child->activeSelf_) child->Deactivated();
}

// Hides the scene root: a top-level node reports no parent although parent_ is set. Ownership code
// here uses parent_, while hierarchy questions use Parent().
Node* Node::Parent() const { return parent_ && !parent_->sceneRoot_ ? parent_ : nullptr; }

// The scene is read from the topmost node, so moving a subtree to another scene needs no update
// below it.
Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->scene_;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return parent_->children_; }
size_t Node::SiblingCount() const { return parent_ ? parent_->children_.size() : 1; }

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = Siblings();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = Siblings();
    const int from = SiblingIndex();
    // The index is the final position, counted after the node is taken out: moving A to 2 in A B C
    // D leaves B C D, then B C A D. An index of 99 clamps to 3, the end.
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    std::unique_ptr<Node> me = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(me));
    MarkChanged();
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = Parent(); n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// Hands ownership to the caller without running callbacks; dropping the result destroys the node.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& s = Siblings();
    const int at = SiblingIndex();
    std::unique_ptr<Node> me = std::move(s[at]);
    s.erase(s.begin() + at);
    parent_ = nullptr;
    return me;
}

void Node::Adopt(std::unique_ptr<Node> child, size_t index) {
    // The parent is set first so that the activity check sees the new chain. Activation waits
    // until the child is in the list, so its callbacks can find it there.
    child->parent_ = this;
    const bool becomesActive = child->ActiveInHierarchy();
    Node* raw = child.get();
    children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), std::move(child));
    if (becomesActive) raw->Activated();
    MarkChanged();
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    Node& target = parent ? *parent : ActiveScene().Root();
    // Moving a node below itself or a descendant would close a loop cut off from the scene, so
    // such calls are ignored.
    if (&target == parent_ || (parent && (parent == this || parent->IsChildOf(this)))) return;
    // The world pose depends on the old parents, so it is read before the node leaves them.
    const Vec3 worldPos = transform_.Position();
    const float worldRot = transform_.Rotation();
    const Vec2 worldScale = transform_.LossyScale();
    const bool was = ActiveInHierarchy();
    std::unique_ptr<Node> me = Detach();
    if (!me) return;
    // Adopt is not used here because it would activate the node again on a move between two active
    // parents.
    me->parent_ = &target;
    target.children_.push_back(std::move(me));
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vec2 ps = Parent() ? Parent()->Transform().LossyScale() : Vec2{1, 1};
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 becomes
        // local 0.5. A parent scale of zero gives 0 instead of a division by zero.
        transform_.SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0});
    }
    const bool now = ActiveInHierarchy();
    if (!was && now) Activated();
    if (was && !now) Deactivated();
    MarkChanged();
}

Node* Node::Find(std::string_view path) const {
    auto [head, rest] = SplitPath(path);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (rest.empty()) return child.get();
        // Siblings may share a name, so a failed branch falls through to the next one: for "a/b" a
        // second "a" is tried when the first has no "b". Inactive nodes match too.
        if (Node* found = child->Find(rest)) return found;
    }
    return nullptr;
}

Node* Node::FindInScene(std::string_view path) {
    if (!Engine::Exists()) return ActiveScene().Root().Find(path);
    auto [head, rest] = SplitPath(path);
    for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
        for (Node* root : scene->Roots()) {
            if (root->name_ != head || !root->activeSelf_) continue;
            Node* found = rest.empty() ? root : root->Find(rest);
            // With an engine only active nodes are returned; an inactive match makes the search go
            // on with the next root.
            if (found && found->ActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    component->node_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // On an inactive node Awake is put off until Activated runs.
    if (ActiveInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && ActiveInHierarchy()) raw->OnEnable();
    }
    MarkChanged();
    return raw;
}

void Node::Destroy(Node* node) {
    if (!node || node->destroying_) return;
    if (!Engine::Exists()) return DestroyImmediate(node);
    // The mark makes repeated calls queue the node only once.
    node->destroying_ = true;
    Engine::Get().QueueDestroy(node->Ref());
}

void Node::DestroyImmediate(Node* node) {
    if (!node || node->sceneRoot_) return;
    node->destroying_ = true;
    if (node->ActiveInHierarchy()) node->Deactivated();
    // OnDestroy runs while the subtree is still linked, after OnDisable and before any memory is
    // freed.
    node->DestroyTree();
    if (node->parent_) {
        node->parent_->MarkChanged();
        // Leaving this scope frees the node and its subtree. A node without a parent has no owner
        // in the tree, so it is deleted directly.
        std::unique_ptr<Node> owned = node->Detach();
    } else {
        delete node;
    }
}

void Node::DestroyTree() {
    destroying_ = true;
    // Children get OnDestroy before their parent's components, and components that never woke get
    // none.
    for (auto& child : children_) child->DestroyTree();
    for (auto& c : components_)
        if (c->awoken_) c->OnDestroy();
}

// Links the copies directly instead of through Adopt, so no callback runs on a half-built tree.
// Components whose CloneComponent returns null are left out.
std::unique_ptr<Node> Node::CloneDetached() const {
    std::unique_ptr<Node> copy(new Node(name_));
    copy->tag_ = tag_;
    copy->activeSelf_ = activeSelf_;
    copy->transform_.CopyFrom(transform_);
    for (const auto& c : components_) {
        if (auto clone = c->CloneComponent()) {
            clone->node_ = copy.get();
            copy->components_.push_back(std::move(clone));
        }
    }
    for (const auto& child : children_) {
        std::unique_ptr<Node> kid = child->CloneDetached();
        kid->parent_ = copy.get();
        copy->children_.push_back(std::move(kid));
    }
    return copy;
}

Node* Node::Clone(Node* parent) const {
    std::unique_ptr<Node> copy = CloneDetached();
    Node* raw = copy.get();
    Node& owner = parent ? *parent : ActiveScene().Root();
    // The copy is complete by now, so Awake in any of its components can already find the whole
    // subtree.
    owner.Adopt(std::move(copy), owner.children_.size());
    return raw;
}

void Node::DontDestroyOnLoad(Node* node) {
    if (!node || !Engine::Exists()) return;
    Node& root = Engine::Get().Scenes().PersistentScene().Root();
    if (node->parent_ == &root) return;
    const bool was = node->ActiveInHierarchy();
    std::unique_ptr<Node> me = node->Detach();
    root.children_.push_back(std::move(me));
    node->parent_ = &root;
    if (!was && node->ActiveInHierarchy()) node->Activated();
}

void Node::MarkChanged() const {
    if (Engine::Exists()) Engine::Get().MarkDirty();
}

}  // namespace eng
