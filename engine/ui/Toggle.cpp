/*
 * Flips a stored flag on click and mirrors it in the mark graphic's enabled state. The flag and
 * mark are updated before listeners run, so they see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    Node* mark = graphicPath.empty() || !GetNode() ? nullptr : GetNode()->Find(graphicPath);
    if (Graphic* g = mark ? mark->GetComponent<Graphic>() : nullptr) g->SetEnabled(isOn_);
}

}  // namespace eng
