#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/TemplateValue.h"
#include "engine/core/Node.h"

namespace eng {

// What templates may put on a node: component type names, each with a factory and the
// setters of the properties a template may give. The widgets are registered by
// RegisterWidgetComponents; the game registers its screen classes the same way:
//   registry.Register<ConfirmPanel>().Property("isTemp", Field(&TemplateValue::Bool, &ConfirmPanel::isTemp));
class ComponentRegistry {
public:
    using Setter = std::function<bool(Component&, const TemplateValue&)>;
    struct Entry {
        std::function<Component*(Node&)> create;
        std::vector<std::pair<std::string, Setter>> properties;  // applied in this order
        const Setter* Find(std::string_view property) const;
    };

    template <typename T>
    class Binder {
    public:
        explicit Binder(Entry& entry) : entry_(entry) {}
        // A later property of the same name replaces the earlier one, keeping its place.
        Binder& Property(const std::string& name, std::function<bool(T&, const TemplateValue&)> set) {
            Setter setter = [set = std::move(set)](Component& c, const TemplateValue& v) { return set(static_cast<T&>(c), v); };
            for (auto& [existing, old] : entry_.properties)
                if (existing == name) return old = std::move(setter), *this;
            entry_.properties.emplace_back(name, std::move(setter));
            return *this;
        }

    private:
        Entry& entry_;
    };

    // Registers T under its type name; registering a name again starts it afresh.
    template <typename T>
    Binder<T> Register() {
        Entry& entry = entries_[ComponentName<T>()];
        entry = Entry{[](Node& node) -> Component* { return node.AddComponent<T>(); }, {}};
        return Binder<T>(entry);
    }
    const Entry* Find(std::string_view type) const;

    // The registry the game builds its screens with; the widgets are in it from the start.
    static ComponentRegistry& Shared();

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

// A setter that reads the value with `read` (a TemplateValue reader such as
// &TemplateValue::Float) and hands it to `apply` (a member function such as &Text::SetFontSize,
// or any callable taking the component and the value).
template <typename Read, typename Apply>
auto Setter(Read read, Apply apply) {
    return [read, apply](auto& target, const TemplateValue& value) {
        auto read_value = std::invoke(read, value);
        if (read_value) std::invoke(apply, target, *read_value);
        return read_value.has_value();
    };
}

// A setter that stores the value read with `read` in a data member.
template <typename Read, typename Member>
auto Field(Read read, Member member) {
    return [read, member](auto& target, const TemplateValue& value) {
        auto read_value = std::invoke(read, value);
        if (read_value) std::invoke(member, target) = *read_value;
        return read_value.has_value();
    };
}

}  // namespace eng
