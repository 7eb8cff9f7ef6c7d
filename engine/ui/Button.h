#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A control that reports a click while it is interactable. Listeners may remove themselves
// or others while the click runs (the signal walks a snapshot). A copy (a clone of a
// template) starts without listeners, as each listener belongs to whoever added it.
class Button : public Selectable, public IPointerClickHandler {
    ENG_COMPONENT(Button)
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    Signal<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Clicks as the player would, if interactable (tests, tutorial shortcuts).
    void Click();
};

}  // namespace eng
