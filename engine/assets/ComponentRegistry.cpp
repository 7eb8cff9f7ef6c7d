/*
 * Looks up component types and their property setters by name, giving null for unknown ones, and
 * builds the shared registry on first use.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/WidgetComponents.h"

namespace eng {

const ComponentRegistry::Setter* ComponentRegistry::Entry::Find(std::string_view property) const {
    for (const auto& [name, setter] : properties)
        if (name == property) return &setter;
    return nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view type) const {
    const auto found = entries_.find(type);
    return found == entries_.end() ? nullptr : &found->second;
}

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry shared = [] {
        ComponentRegistry registry;
        // This fills the local registry; a call to Shared() from within would re-enter the
        // unfinished initialisation.
        RegisterWidgetComponents(registry);
        return registry;
    }();
    return shared;
}

}  // namespace eng
