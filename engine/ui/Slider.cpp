/*
 * Turns pointer positions into a value between min_ and max_ and shows that value through the
 * anchors of two child rectangles. Presses and drags go through SetFromPointer to SetValue, which
 * clamps, stores, redraws and then notifies. ShowValue reads only the stored value, so it can be
 * repeated at will.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

// onValueChanged is left out on purpose, so the copy's signal starts default-constructed.
Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRectPath(other.fillRectPath),
      handleRectPath(other.handleRectPath),
      wholeNumbers(other.wholeNumbers),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_) {}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    // Setting the old value again clamps it to the new range: 8 under a new range of 0 to 5
    // becomes 5, and listeners hear of it.
    SetValue(value_);
}

void Slider::SetValue(float value, bool notify) {
    float v = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    if (wholeNumbers) v = std::nearbyint(v);
    // An unchanged value is still redrawn, because the range, and so the normalized share, may
    // have moved.
    if (v == value_) return ShowValue();
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::SetFromPointer(Vec2 screen) {
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(Transform(), screen);
    if (!local) return;
    const Rect r = Transform().LocalRect();
    // For a rectangle with x = -100 and width 200, a local x of 50 gives 0.75; positions beyond
    // the ends stick to 0 or 1.
    const float share = r.w > 0 ? std::clamp((local->x - r.x) / r.w, 0.f, 1.f) : 0.f;
    SetValue(min_ + share * (max_ - min_));
}

void Slider::ShowValue() {
    if (!GetNode()) return;
    const float share = NormalizedValue();
    if (Node* fill = fillRectPath.empty() ? nullptr : GetNode()->Find(fillRectPath)) {
        // Only the x anchors change; y keeps whatever the node was given.
        fill->Transform().SetAnchorMin({0, fill->Transform().AnchorMin().y});
        fill->Transform().SetAnchorMax({share, fill->Transform().AnchorMax().y});
    }
    if (Node* handle = handleRectPath.empty() ? nullptr : GetNode()->Find(handleRectPath)) {
        handle->Transform().SetAnchorMin({share, handle->Transform().AnchorMin().y});
        handle->Transform().SetAnchorMax({share, handle->Transform().AnchorMax().y});
    }
}

}  // namespace eng
