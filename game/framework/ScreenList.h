#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PanelManager.h"
#include "game/framework/SingleViewBase.h"

// The screens of the game, as each subsystem lists its own in one Register function
// (FrameworkScreens::Register, HomeScreens::Register, ...; GameScreens::Register calls them
// all). Listing a class puts it into the component registry templates are built with, so its
// template builds with the screen's component; the template-binding test walks the same list.
class ScreenList {
public:
    struct Screen {
        // The class name: the template's name and the PoolType member.
        std::string name;
        // The bundle of its family's templates (PanelManager::PanelBundle or SingleBundle).
        std::string bundle;
    };

    explicit ScreenList(eng::ComponentRegistry& registry) : registry_(registry) {}

    template <typename T>
    ScreenList& Panel() {
        static_assert(std::is_base_of_v<PanelBase, T>, "a panel derives from PanelBase");
        return Add<T>(PanelManager::PanelBundle);
    }
    template <typename T>
    ScreenList& Single() {
        static_assert(std::is_base_of_v<SingleViewBase, T>, "a small view derives from SingleViewBase");
        return Add<T>(PanelManager::SingleBundle);
    }

    // A component that screen templates carry but that is no screen (a bar's line control):
    // registered for the templates, not listed. A part whose template gives it values declares
    // them in its static TemplateProperties(binder).
    template <typename T>
    ScreenList& Part() {
        static_assert(std::is_base_of_v<eng::Component, T>, "a template part is a component");
        auto binder = registry_.Register<T>();
        if constexpr (requires { T::TemplateProperties(binder); }) T::TemplateProperties(binder);
        return *this;
    }

    const std::vector<Screen>& Screens() const { return screens_; }

private:
    template <typename T>
    ScreenList& Add(const char* bundle) {
        registry_.Register<T>();
        screens_.push_back({eng::ComponentName<T>(), bundle});
        return *this;
    }

    eng::ComponentRegistry& registry_;
    std::vector<Screen> screens_;
};
