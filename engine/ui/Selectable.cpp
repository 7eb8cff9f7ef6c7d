/*
 * Tracks press and hover and shows the resulting state on a target graphic, by tint or by sprite.
 * Pointer events and the other entry points update the flags and then call ShowState, which works
 * out the state afresh and records it in shown_. Update compares against shown_ to catch changes
 * that came from elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press must not survive being switched off, or the control would look pressed when switched
    // on again.
    if (!interactable) pressed_ = false;
    ShowState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractionAllowedAt(GetNode()); }

Selectable::State Selectable::CurrentState() const {
    // The order is the precedence: disabled wins over pressed, and pressed over highlighted.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    Node* node = targetGraphicPath.empty() ? GetNode() : GetNode()->Find(targetGraphicPath);
    return node ? node->GetComponent<Graphic>() : nullptr;
}

void Selectable::ShowState() {
    if (!GetNode()) return;
    Graphic* target = TargetGraphic();
    const State state = CurrentState();
    if (!target) {
        // Recorded even without a graphic, or Update would call ShowState again every frame.
        shown_ = state;
        return;
    }
    if (transition == Transition::ColorTint) {
        // Indexed by state, so the order has to match the values of State; the same goes for
        // swaps.
        const Color tints[] = {normalColor, highlightedColor, pressedColor, disabledColor};
        target->SetTransitionTint(tints[static_cast<int>(state)]);
    } else if (transition == Transition::SpriteSwap && state != shown_) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            // The sprite is saved on leaving Normal, before a swap replaces it, and is the
            // fallback for states whose sprite has no texture.
            if (shown_ == State::Normal) normalSprite_ = image->GetSprite();
            const Sprite* swaps[] = {&normalSprite_, &highlightedSprite, &pressedSprite, &disabledSprite};
            const Sprite* sprite = swaps[static_cast<int>(state)];
            image->SetSprite(sprite->texture ? *sprite : normalSprite_);
        }
    }
    shown_ = state;
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    ShowState();
}

// Canvas groups above may change without telling the control.
void Selectable::Update() {
    if (CurrentState() != shown_) ShowState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // Hover is tracked even while not interactable, so the highlight can appear once interaction
    // is allowed again.
    hovered_ = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ShowState();
}

}  // namespace eng
