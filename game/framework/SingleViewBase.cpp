#include "game/framework/SingleViewBase.h"

#include <algorithm>

#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"

SingleViewBase::SingleViewBase(const SingleViewBase& other)
    : eng::Component(other),
      ifBlockTimeFlow(other.ifBlockTimeFlow),
      ObjectType(other.ObjectType),
      cannotRepeat(other.cannotRepeat),
      isTemp(other.isTemp) {}

SingleViewBase::~SingleViewBase() = default;

void SingleViewBase::DataInit(const eng::Args&) {}

void SingleViewBase::OnOpenIng() {
    if (ifBlockTimeFlow) PanelManager::Instance().BlockTimeFlow(GetNode()->Name(), true);
}

void SingleViewBase::OnCloseIng() {
    if (ifBlockTimeFlow) PanelManager::Instance().BlockTimeFlow(GetNode()->Name(), false);
}

void SingleViewBase::Clear() {}

void SingleViewBase::AddBtnListener(eng::Button* btn, std::function<void()> listener) {
    if (!btn) return;
    if (std::ranges::any_of(btnListenerDic, [btn](const auto& entry) { return entry.first.Get() == btn; })) return;
    btn->onClick.Add(listener);
    btnListenerDic.emplace_back(btn, std::move(listener));
}

void SingleViewBase::RemoveBtnClick() {
    for (const auto& [btn, listener] : btnListenerDic)
        if (eng::Button* live = btn.Get()) live->onClick.RemoveAll();
    btnListenerDic.clear();
}

void SingleViewBase::HideObj(bool temp) { PanelManager::ReturnToPool(ObjectType, GetNode(), temp); }

void SingleViewBase::Closed() {
    if (!opened_) return;
    opened_ = false;
    EventCenter::Call(EventDef::OnSingleClosed, eng::Args{this});
    OnCloseIng();
    RemoveBtnClick();
    HideObj(isTemp);
    Clear();
}

bool SingleViewBase::Bind() {
    return binding_.Ensure(GetNode(), [this](TemplateBinder& binder) { BindFields(binder); });
}

void SingleViewBase::BindFields(TemplateBinder& binder) {
    binder.Setting("ifBlockTimeFlow", ifBlockTimeFlow);
    binder.Setting("cannotRepeat", cannotRepeat);
    binder.Setting("isTemp", isTemp);
}
