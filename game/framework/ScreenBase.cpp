/*
 * Carries out the shared life of a screen: binding its widgets and settings, reporting to
 * PanelManager while it blocks the clock, recording its buttons, and closing it into the pool. The
 * two families supply the close event and the listener removal that Closed calls in between.
 */
#include "game/framework/ScreenBase.h"

#include <algorithm>

#include "game/framework/PanelManager.h"

ScreenBase::ScreenBase(const ScreenBase& other)
    : eng::Component(other), ifBlockTimeFlow(other.ifBlockTimeFlow), isTemp(other.isTemp), ObjectType(other.ObjectType) {}

ScreenBase::~ScreenBase() = default;

void ScreenBase::DataInit(const eng::Args&) {}

void ScreenBase::OnOpenIng() {
    if (ifBlockTimeFlow) PanelManager::Instance().BlockTimeFlow(GetNode()->Name(), true);
}

// Undoes the report made in OnOpenIng, so ifBlockTimeFlow must not change while the screen is
// open, or the two calls no longer pair up.
void ScreenBase::OnCloseIng() {
    if (ifBlockTimeFlow) PanelManager::Instance().BlockTimeFlow(GetNode()->Name(), false);
}

void ScreenBase::Clear() {}

void ScreenBase::Closed() {
    if (!opened_) return;
    // Cleared before anything else runs, so a close event listener or OnCloseIng that calls Closed
    // again returns at once.
    opened_ = false;
    RaiseClosed();
    OnCloseIng();
    RemoveListeners();
    HideObj(isTemp);
    Clear();
}

void ScreenBase::HideObj(bool temp) { PanelManager::ReturnToPool(ObjectType, GetNode(), temp); }

bool ScreenBase::Bind() {
    return binding_.Ensure(GetNode(), [this](TemplateBinder& binder) { BindFields(binder); });
}

void ScreenBase::BindFields(TemplateBinder& binder) {
    binder.Setting("ifBlockTimeFlow", ifBlockTimeFlow);
    binder.Setting("isTemp", isTemp);
}

void ScreenBase::WireButton(eng::Button* btn, std::function<void()> listener, std::function<void()> onClick) {
    if (!btn) return;
    if (std::ranges::any_of(btnListenerDic, [btn](const auto& entry) { return entry.first.Get() == btn; })) return;
    btn->onClick.Add(std::move(onClick));
    btnListenerDic.emplace_back(btn, std::move(listener));
}

void ScreenBase::UnwireButtons() {
    for (const auto& [btn, listener] : btnListenerDic)
        if (eng::Button* live = btn.Get()) live->onClick.RemoveAll();
    btnListenerDic.clear();
}
