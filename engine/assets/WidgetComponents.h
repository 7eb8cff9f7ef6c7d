#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

namespace eng {

// Puts the engine's widgets (and the animator and particle emitter) with their template
// properties into a registry.
void RegisterWidgetComponents(ComponentRegistry& registry);

// The template properties every selectable widget takes (interactable, transition, target
// graphic, colours and sprites of the states): for widgets registered outside the engine.
template <typename T>
void SelectableProperties(ComponentRegistry::Binder<T>& b) {
    using V = TemplateValue;
    b.Property("interactable", Setter(&V::Bool, &Selectable::SetInteractable))
        .Property("transition", Field([](const V& v) {
            return v.Choice<Selectable::Transition>({{"None", Selectable::Transition::None},
                                                     {"ColorTint", Selectable::Transition::ColorTint},
                                                     {"SpriteSwap", Selectable::Transition::SpriteSwap}});
        }, &Selectable::transition))
        .Property("targetGraphic", Field(&V::String, &Selectable::targetGraphicPath))
        .Property("normalColor", Field(&V::Colour, &Selectable::normalColor))
        .Property("highlightedColor", Field(&V::Colour, &Selectable::highlightedColor))
        .Property("pressedColor", Field(&V::Colour, &Selectable::pressedColor))
        .Property("disabledColor", Field(&V::Colour, &Selectable::disabledColor))
        .Property("highlightedSprite", Field(&V::Picture, &Selectable::highlightedSprite))
        .Property("pressedSprite", Field(&V::Picture, &Selectable::pressedSprite))
        .Property("disabledSprite", Field(&V::Picture, &Selectable::disabledSprite));
}

}  // namespace eng
