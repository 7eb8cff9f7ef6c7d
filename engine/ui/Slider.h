#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A value between a minimum and a maximum, left to right: the fill rectangle stretches to
// it and the handle stands at it (both found by path). Pressing or dragging sets the value
// under the pointer. A copy starts without listeners.
class Slider : public Selectable, public IDragHandler {
    ENG_COMPONENT(Slider)
public:
    Slider() = default;
    Slider(const Slider& other);

    std::string fillRectPath, handleRectPath;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    float Value() const { return value_; }
    // Kept within the range (and whole when wholeNumbers); reports a change unless notify is false.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void SetFromPointer(Vec2 screen);
    void ShowValue();

    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace eng
