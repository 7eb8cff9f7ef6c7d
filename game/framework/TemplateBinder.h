#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Node.h"

namespace eng {
class TemplateData;
}
#include "game/framework/EnumTable.h"

// Finds the widgets a screen class uses in its object's tree by node name (the field's name),
// anywhere below the screen's root. A required widget that is missing, or whose node lacks
// the component, is recorded and logged with the screen's name and the field's name.
class TemplateBinder {
public:
    explicit TemplateBinder(eng::Node* root) : root_(root) {}

    // The component T on the node named `field`; nullptr (recorded) when there is none.
    template <typename T>
    T* Required(std::string_view field) {
        T* found = Optional<T>(field);
        if (!found) Missing(field);
        return found;
    }
    // The same for a widget a template may leave out; nothing is recorded.
    template <typename T>
    T* Optional(std::string_view field) const {
        eng::Node* node = Find(field);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // The node itself.
    eng::Node* RequiredNode(std::string_view field);
    // A node anywhere below the root (or the root itself) by name; nullptr when there is none.
    eng::Node* Find(std::string_view name) const;

    // The template setting `key` of the root (kept by the template builder) into `field`;
    // a missing one leaves the field as it is, one of the wrong form is logged.
    void Setting(std::string_view key, bool& field) const;
    void Setting(std::string_view key, std::string& field) const;
    void Setting(std::string_view key, int32_t& field) const;
    template <typename E>
    void SettingEnum(std::string_view key, E& field) const {
        std::string name;
        Setting(key, name);
        if (name.empty()) return;
        if (const auto value = EnumFromName<E>(name)) field = *value;
        else BadSetting(key);
    }

    // The screen's own template value `key` of the root into `field`; a missing one leaves the
    // field as it is, one that is no number is logged.
    void Value(std::string_view key, float& field) const;

    // The fields that did not bind, in the order they were asked for.
    const std::vector<std::string>& MissingFields() const { return missing_; }
    // Records (and logs) a field the screen could not bind by its own rule.
    void Missing(std::string_view field);

private:
    const nlohmann::json* SettingValue(std::string_view key) const;
    // The entry `key` of the root's settings or values; nullptr when there is none.
    const nlohmann::json* RootEntry(nlohmann::json eng::TemplateData::*part, std::string_view key) const;
    void BadSetting(std::string_view key) const;

    eng::Node* root_;
    std::vector<std::string> missing_;
};
