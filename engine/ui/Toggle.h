#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace eng {

// An on/off control: a click flips it; the check mark (a graphic found by path) shows while
// it is on. A copy starts without listeners.
class Toggle : public Selectable, public IPointerClickHandler {
    ENG_COMPONENT(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), graphicPath(other.graphicPath), isOn_(other.isOn_) {}

    std::string graphicPath;  // the check mark, by path from this object
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Reports the change to the listeners unless `notify` is false; the same value is no change.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowMark();
    bool isOn_ = true;
};

}  // namespace eng
