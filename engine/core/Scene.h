#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

// A loaded scene: a name and its root nodes (held under a hidden root).
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    std::vector<Node*> Roots() const;
    Node& Root() { return *root_; }
    // Destroys every root node now.
    void Clear();

private:
    std::string name_;
    std::unique_ptr<Node> root_;
};

}  // namespace eng
