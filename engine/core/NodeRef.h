#pragma once
#include <memory>

namespace eng {

class Node;

// A weak handle to a node: answers whether the node still exists.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const Node* node);

    Node* Get() const { return life_ ? life_->node : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    Node* operator->() const { return Get(); }
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }

    // Shared by a node and every handle to it; the node clears it when it goes.
    struct Lifeline {
        Node* node;
    };

private:
    std::shared_ptr<Lifeline> life_;
};

}  // namespace eng
