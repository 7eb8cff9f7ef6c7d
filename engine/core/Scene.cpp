/*
 * Keeps a scene's top-level nodes as children of one hidden root node, so that clearing destroys
 * those children and leaves the root in place.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)), root_(new Node(name_)) {
    root_->sceneRoot_ = true;
    root_->scene_ = this;
}

Scene::~Scene() { Clear(); }

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    for (size_t i = 0; i < root_->ChildCount(); ++i) roots.push_back(root_->Child(i));
    return roots;
}

void Scene::Clear() {
    // Roots returns a copy, so destroying nodes cannot disturb the loop.
    for (Node* n : Roots()) Node::DestroyImmediate(n);
}

}  // namespace eng
