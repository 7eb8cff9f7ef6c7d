/*
 * Turns pointer events and frame time into long-press, press-end and click signals. OnPointerDown
 * arms the press, Update measures it and swaps `pressed` for `longPress` when the time is up, and
 * release or exit ends it.
 */
#include "game/framework/LongPressBtn.h"

#include <utility>

#include "engine/assets/WidgetComponents.h"
#include "engine/core/Time.h"

namespace {

void Replace(eng::Signal<>& signal, eng::Delegate<void()> handler) {
    signal.RemoveAll();
    if (handler) signal.Add(std::move(handler));
}

}  // namespace

void LongPressBtn::TemplateProperties(eng::ComponentRegistry::Binder<LongPressBtn>& binder) {
    eng::SelectableProperties(binder);
    binder.Property("longPressTime", eng::Field(&eng::TemplateValue::Float, &LongPressBtn::longPressTime));
}

void LongPressBtn::Init(eng::Delegate<void()> longPressCB, eng::Delegate<void()> longPressExistCB,
                        eng::Delegate<void()> clickCB) {
    ClearPress();
    pressTimer = 0;
    Replace(longPressCallBack, std::move(longPressCB));
    Replace(longPressExistCallBack, std::move(longPressExistCB));
    Replace(clickCallBack, std::move(clickCB));
}

void LongPressBtn::ClearPress() {
    pressed = false;
    longPress = false;
}

void LongPressBtn::Update() {
    Button::Update();
    if (!pressed) return;
    // Tested before time is added, so the signal comes one frame after the limit is reached: with
    // 0.125 s frames and a limit of 0.3, the timer reads 0.375 after three frames and the fourth
    // fires.
    if (pressTimer < longPressTime) {
        pressTimer += eng::Time::DeltaTime();
        return;
    }
    longPress = true;
    pressed = false;
    suppressClick_ = true;
    longPressCallBack.Invoke();
}

void LongPressBtn::OnPointerDown(const eng::PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    pressTimer = 0;
    suppressClick_ = false;
}

void LongPressBtn::OnPointerUp(const eng::PointerEventData&) {
    // Copied first because ClearPress wipes both flags, and cleared before the signals so that
    // handlers see the press as ended.
    const bool wasLong = longPress, wasShort = pressed;
    ClearPress();
    if (wasLong) longPressExistCallBack.Invoke();
    else if (wasShort) clickCallBack.Invoke();
}

void LongPressBtn::OnPointerExit(const eng::PointerEventData& data) {
    Button::OnPointerExit(data);  // the hover look only; the press is ours
    // Leaving ends a short press as well, with the exit signal and no click; a release that
    // follows finds both flags clear and does nothing.
    const bool wasPressed = pressed || longPress;
    ClearPress();
    if (wasPressed) longPressExistCallBack.Invoke();
}

void LongPressBtn::OnPointerClick(const eng::PointerEventData& data) {
    // The flag outlasts the release and is reset by the next accepted press, so a click delivered
    // after OnPointerUp is still held back.
    if (!suppressClick_) Button::OnPointerClick(data);
}
