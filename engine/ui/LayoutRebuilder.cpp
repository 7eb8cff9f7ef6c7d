/*
 * Runs layout for enabled controllers, either through an engine hook in the layout phase or at
 * once for one subtree. Registration fills a shared list that RebuildAll passes on, while a forced
 * rebuild collects its controllers from the node. Both end in Apply, which filters, sorts and runs
 * them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutController.h"

namespace eng {
namespace {

struct Registry {
    std::vector<LayoutController*> controllers;
    Engine::HookId hook = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

int Depth(const Node* node) {
    int depth = 0;
    for (const Node* n = node->Parent(); n; n = n->Parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::Register(LayoutController* controller) {
    Registry& r = TheRegistry();
    r.controllers.push_back(controller);
    if (r.controllers.size() == 1 && Engine::Exists()) r.hook = Engine::Get().AddHook(FramePhase::Layout, &RebuildAll);
}

void LayoutRebuilder::Unregister(LayoutController* controller) {
    Registry& r = TheRegistry();
    std::erase(r.controllers, controller);
    if (r.controllers.empty() && r.hook && Engine::Exists()) {
        Engine::Get().RemoveHook(r.hook);
        r.hook = 0;
    }
}

void LayoutRebuilder::RebuildAll() { Apply(TheRegistry().controllers); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { ForceRebuildLayoutImmediate(rect.Owner()); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node* node) {
    if (node) Apply(node->GetComponentsInChildren<LayoutController>());
}

// The list is taken by value, so filtering leaves the registry as it is, and a controller that
// registers or unregisters during ApplyLayout does not disturb the loops.
void LayoutRebuilder::Apply(std::vector<LayoutController*> controllers) {
    std::erase_if(controllers, [](const LayoutController* c) { return !c->IsActiveAndEnabled(); });
    std::vector<std::pair<int, CompRef<LayoutController>>> fitters, groups;
    for (LayoutController* c : controllers)
        (c->GetPass() == LayoutController::Pass::Size ? fitters : groups).emplace_back(Depth(c->GetNode()), c);
    // Stable sorting keeps controllers of equal depth in list order.
    std::stable_sort(fitters.begin(), fitters.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each reference is looked up just before use, so a controller that is gone by then is
    // skipped.
    for (auto* pass : {&fitters, &groups})
        for (const auto& entry : *pass)
            if (LayoutController* c = entry.second.Get()) c->ApplyLayout();
}

}  // namespace eng
