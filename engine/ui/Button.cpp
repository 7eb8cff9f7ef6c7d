/*
 * Routes pointer clicks and Click through one activity and interactability check.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace eng
