#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

// A button that also reports a long press: `longPressCallBack` once the press has lasted
// `longPressTime`, `longPressExistCallBack` when a press ends by release after a long press
// or by the pointer leaving the button, and `clickCallBack` when a short press is released
// on it. After a long press the button's own click does not follow. Its pointer handling
// replaces the button's, so no pressed look is shown.
class LongPressBtn : public eng::Button {
    ENG_COMPONENT(LongPressBtn)
public:
    LongPressBtn() = default;
    // A clone of a template keeps its timing and starts without handlers.
    LongPressBtn(const LongPressBtn& other) : Button(other), longPressTime(other.longPressTime) {}

    float longPressTime = 0.3f;
    bool pressed = false;
    bool longPress = false;
    float pressTimer = 0;

    eng::Signal<> longPressCallBack;
    eng::Signal<> longPressExistCallBack;
    eng::Signal<> clickCallBack;

    // A template gives it the button's properties and "longPressTime".
    static void TemplateProperties(eng::ComponentRegistry::Binder<LongPressBtn>& binder);

    // Clears the press and puts these handlers in place of any before.
    void Init(eng::Delegate<void()> longPressCB, eng::Delegate<void()> longPressExistCB, eng::Delegate<void()> clickCB);

    void OnPointerDown(const eng::PointerEventData& data) override;
    void OnPointerUp(const eng::PointerEventData& data) override;
    void OnPointerExit(const eng::PointerEventData& data) override;
    void OnPointerClick(const eng::PointerEventData& data) override;

protected:
    void Update() override;

private:
    void ClearPress();

    bool suppressClick_ = false;  // the press that ends now was a long one
};
