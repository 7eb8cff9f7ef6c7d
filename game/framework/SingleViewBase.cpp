/*
 * Wires buttons with the bare listener, and tells EventCenter's OnSingleClosed which view closed.
 */
#include "game/framework/SingleViewBase.h"

#include "game/framework/EventCenter.h"

SingleViewBase::~SingleViewBase() = default;

void SingleViewBase::AddBtnListener(eng::Button* btn, std::function<void()> listener) {
    WireButton(btn, listener, listener);
}

void SingleViewBase::RaiseClosed() { EventCenter::Call(EventDef::OnSingleClosed, eng::Args{this}); }

void SingleViewBase::BindFields(TemplateBinder& binder) {
    ScreenBase::BindFields(binder);
    // cannotRepeat stays true when the template has no such setting.
    binder.Setting("cannotRepeat", cannotRepeat);
}
