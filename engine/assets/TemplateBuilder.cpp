/*
 * Turns a JSON template into a node tree, checking it on the way and stopping at the first fault.
 * Instantiate makes the root and hands it to BuildNode, which sets the node's own fields, then its
 * rect, its components and last its children; AddChildren calls BuildNode again for each child.
 * The helpers return false and pass the fault up in one shared error string. Instantiate alone
 * logs it and destroys the half-built tree.
 */
#include "engine/assets/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace eng {
namespace {

constexpr const char* kComponentType = "type";

bool Fail(std::string* error, std::string message) {
    *error = std::move(message);
    return false;
}

// Why a value does not do, quoting it when the fault is its form.
std::string Why(const TemplateValue& value) {
    const std::string& problem = value.Problem().empty() ? "bad value" : value.Problem();
    // A problem that starts with "expected" asks for the quote, so the wording used in
    // TemplateValue matters: a fontSize of "big" gives: expected a whole number, not "big". The
    // message for a missing picture already names it and goes out as it is.
    const bool quoted = problem.starts_with("expected") || problem == "bad value";
    return quoted ? problem + ", not " + Log::Excerpt(value.Json().dump()) : problem;
}

// The textures of the pictures the tree shows while its root is active (those of its active
// nodes), in tree order.
std::vector<const Texture*> ShownTextures(const Node& root) {
    std::vector<const Texture*> textures;
    std::vector<const Node*> open{&root};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        // Skipping an inactive node drops its whole subtree, since its children are never pushed.
        if (!node->ActiveSelf()) continue;
        if (const auto* image = node->GetComponent<Image>()) textures.push_back(image->GetSprite().texture.get());
        if (const auto* raw = node->GetComponent<RawImage>()) textures.push_back(raw->GetTexture().get());
        // Pushed last to first so that the first child is popped next: a root with children Title
        // and Body, where Title holds Icon, is visited as root, Title, Icon, Body.
        for (size_t i = node->ChildCount(); i-- > 0;) open.push_back(node->Child(i));
    }
    return textures;
}

}  // namespace

Node* TemplateBuilder::Instantiate(const nlohmann::json& tpl, Node* parent, const std::string& source) const {
    std::string error;
    // The [] of a const json must not be given a missing key, so contains comes first.
    if (!tpl.is_object() || !tpl.contains("name") || !tpl["name"].is_string()) {
        Log::Error("the template {} does not build: it needs to be an object with a \"name\"", source);
        return nullptr;
    }
    Node* root = Node::Create(tpl["name"].get<std::string>(), parent);
    root->SetActive(false);
    if (!BuildNode(*root, tpl, root->Name(), true, &error)) {
        Node::DestroyImmediate(root);
        Log::Error("the template {} does not build: {}", source, error);
        return nullptr;
    }
    // BuildNode has already refused an "active" that is not a boolean, so value() meets no wrong
    // type here; a missing field counts as true. ShownTextures has to run after this line, because
    // it skips an inactive root.
    root->SetActive(tpl.value("active", true));
    // A new screen shows its pictures at once: their pixels are made side by side now rather
    // than one by one at its first draw.
    Texture::MakePixelsTogether(ShownTextures(*root));
    return root;
}

bool TemplateBuilder::BuildNode(Node& node, const nlohmann::json& tpl, const std::string& path, bool root,
                                std::string* error) const {
    static const std::set<std::string> kNodeFields = {"name", "rect", "active", "tag", "components", "children"};
    static const std::set<std::string> kRootFields = {"settings", "values"};
    // Checked before anything is set on the node. "settings" and "values" pass for the root only,
    // so a child that carries one fails as having an unknown field.
    for (const auto& [key, value] : tpl.items())
        if (!kNodeFields.count(key) && !(root && kRootFields.count(key)))
            return Fail(error, path + ": unknown field \"" + Log::Excerpt(key) + "\"");
    if (tpl.contains("active") && !tpl["active"].is_boolean()) return Fail(error, path + ": \"active\" must be true or false");
    if (tpl.contains("tag")) {
        if (!tpl["tag"].is_string()) return Fail(error, path + ": \"tag\" must be a text");
        node.SetTag(tpl["tag"].get<std::string>());
    }
    // The root is left alone here: switching it on now would wake components before the tree is
    // whole.
    if (!root) node.SetActive(tpl.value("active", true));
    // ApplyRect and AddComponent report without the node's path, so it is put in front here; the
    // new text is complete before Fail overwrites the old one.
    if (tpl.contains("rect") && !ApplyRect(node, tpl["rect"], error)) return Fail(error, path + ": " + *error);
    if (root && (tpl.contains("settings") || tpl.contains("values"))) {
        auto* data = node.AddComponent<TemplateData>();
        if (tpl.contains("settings")) data->settings = tpl["settings"];
        if (tpl.contains("values")) data->values = tpl["values"];
        // Tested after the copy: a part the template leaves out still holds its default empty
        // object and passes, while "values": [1] fails.
        if (!data->settings.is_object() || !data->values.is_object())
            return Fail(error, path + ": \"settings\" and \"values\" must be objects");
    }
    if (tpl.contains("components")) {
        if (!tpl["components"].is_array()) return Fail(error, path + ": \"components\" must be a list");
        for (const auto& component : tpl["components"])
            if (!AddComponent(node, component, error)) return Fail(error, path + ": " + *error);
    }
    return !tpl.contains("children") || AddChildren(node, tpl["children"], path, error);
}

bool TemplateBuilder::ApplyRect(Node& node, const nlohmann::json& rect, std::string* error) const {
    if (!rect.is_object()) return Fail(error, "\"rect\" must be an object");
    RectTransform& t = node.Transform();
    using Apply = void (*)(RectTransform&, Vec2);
    static const std::pair<const char*, Apply> kVectors[] = {
        {"anchorMin", [](RectTransform& r, Vec2 v) { r.SetAnchorMin(v); }},
        {"anchorMax", [](RectTransform& r, Vec2 v) { r.SetAnchorMax(v); }},
        {"pivot", [](RectTransform& r, Vec2 v) { r.SetPivot(v); }},
        {"anchoredPosition", [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }},
        {"sizeDelta", [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); }},
        {"scale", [](RectTransform& r, Vec2 v) { r.SetLocalScale(v); }},
    };
    // nlohmann::json keeps object keys sorted, so the setters run in key order, not in the order
    // written in the template. Fields left out are not touched.
    for (const auto& field : rect.items()) {
        const std::string& key = field.key();
        const TemplateValue value(field.value(), store_);
        if (key == "rotation") {
            const auto degrees = value.Float();
            if (!degrees) return Fail(error, "rect \"rotation\": " + Why(value));
            t.SetLocalRotationZ(*degrees);
            continue;
        }
        const auto known = std::find_if(std::begin(kVectors), std::end(kVectors), [&](const auto& v) { return key == v.first; });
        if (known == std::end(kVectors)) return Fail(error, "unknown rect field \"" + Log::Excerpt(key) + "\"");
        const auto vector = value.Vector();
        if (!vector) return Fail(error, "rect \"" + key + "\": " + Why(value));
        known->second(t, *vector);
    }
    return true;
}

bool TemplateBuilder::AddComponent(Node& node, const nlohmann::json& component, std::string* error) const {
    if (!component.is_object() || !component.contains(kComponentType) || !component[kComponentType].is_string())
        return Fail(error, "a component needs to be an object with a \"type\"");
    const std::string type = component[kComponentType].get<std::string>();
    const ComponentRegistry::Entry* entry = registry_.Find(type);
    if (!entry) return Fail(error, "unknown component \"" + Log::Excerpt(type) + "\"");
    // The loop over the registry below asks only for names it knows, so without this check a
    // misspelt property would be skipped without a word.
    for (const auto& [key, value] : component.items())
        if (key != kComponentType && !entry->Find(key))
            return Fail(error, type + ": unknown property \"" + Log::Excerpt(key) + "\"");
    Component* added = entry->create(node);
    // In the registry's order, so that a property may build on an earlier one.
    for (const auto& [name, setter] : entry->properties) {
        if (!component.contains(name)) continue;
        const TemplateValue value(component[name], store_);
        if (!setter(*added, value)) return Fail(error, type + " \"" + name + "\": " + Why(value));
    }
    return true;
}

bool TemplateBuilder::AddChildren(Node& node, const nlohmann::json& children, const std::string& path,
                                  std::string* error) const {
    if (!children.is_array()) return Fail(error, path + ": \"children\" must be a list");
    for (const auto& child : children) {
        if (!child.is_object() || !child.contains("name") || !child["name"].is_string())
            return Fail(error, path + ": a child needs to be an object with a \"name\"");
        // The child hangs under its parent before it is built, so a failure deeper down needs no
        // cleanup here: destroying the root takes it along. The path grows by one name per level,
        // as in ConfirmPanel/Title.
        Node* made = Node::Create(child["name"].get<std::string>(), &node);
        if (!BuildNode(*made, child, path + "/" + made->Name(), false, error)) return false;
    }
    return true;
}

}  // namespace eng
