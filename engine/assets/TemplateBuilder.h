#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

class AssetStore;
class ComponentRegistry;
class Node;

// Builds a node tree from a template:
//   {"name": "ConfirmPanel", "active": true, "tag": "",
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
//             "sizeDelta": [0, 0], "scale": [1, 1], "rotation": 0},
//    "components": [{"type": "Image", "sprite": "pic/ui/commonui:panel_frame", "imageType": "Sliced"}],
//    "children": [ ...nodes... ],
//    "settings": {...}, "values": {...}}          (the root only: kept in its TemplateData)
// A component is an object with its "type" and its properties; the registry knows both.
// The tree is built inactive, so components wake only once all their properties are set.
// The pictures its active nodes show get their pixels together once it is built (decoded side
// by side); pictures of inactive nodes wait for their first draw.
class TemplateBuilder {
public:
    TemplateBuilder(const ComponentRegistry& registry, AssetStore* store) : registry_(registry), store_(store) {}

    // The root of the new tree under `parent`; nullptr and one error line naming `source`, the
    // node's path and the fault (an unknown field, component or property, a bad value, a
    // picture that is not there) when the template does not build. Nothing is left behind.
    Node* Instantiate(const nlohmann::json& tpl, Node* parent, const std::string& source) const;

private:
    bool BuildNode(Node& node, const nlohmann::json& tpl, const std::string& path, bool root, std::string* error) const;
    bool ApplyRect(Node& node, const nlohmann::json& rect, std::string* error) const;
    bool AddComponent(Node& node, const nlohmann::json& component, std::string* error) const;
    bool AddChildren(Node& node, const nlohmann::json& children, const std::string& path, std::string* error) const;

    const ComponentRegistry& registry_;
    AssetStore* store_;
};

}  // namespace eng
