/*
 * Adds the panel's own steps around those of ScreenBase. Opening plays the animation on
 * trans_content and wires the close button, which stays unusable until the animation's last
 * callback; closing or destroying the panel kills the animation. Tutorial ids collected by
 * AddGuideListener are withdrawn together with the button handlers.
 */
#include "game/framework/PanelBase.h"

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GuideService.h"
#include "game/framework/PanelManager.h"

// Copies the template settings only. The bound node and button, the guide list and the running
// sequence start at their defaults, so a copy doesn't hold its source's widgets before BindFields
// finds its own.
PanelBase::PanelBase(const PanelBase& other)
    : ScreenBase(other),
      showStyle(other.showStyle),
      trans_contentName(other.trans_contentName),
      btn_closeName(other.btn_closeName) {}

PanelBase::~PanelBase() = default;

void PanelBase::OnOpenIng() {
    ScreenBase::OnOpenIng();
    ShowPanelWithStyle(trans_content, showStyle);
    if (btn_close) AddBtnListener(btn_close, [this] { Closed(); }, AudioClipName::Click);
}

void PanelBase::OnCloseIng() {
    // Stopped before the base step, so a panel closed halfway through its animation doesn't go on
    // moving.
    KillOpening();
    ScreenBase::OnCloseIng();
}

void PanelBase::Clear() { PanelManager::Instance().CloseAllSingleViewFromSelf(GetNode()); }

void PanelBase::RaiseClosed() { EventCenter::Call(EventDef::OnPanelClosed, eng::Args{this}); }

void PanelBase::AddBtnListener(eng::Button* btn, std::function<void()> listener, AudioClipName clip) {
    // One handler runs the three steps in order: a listener that closes the panel removes the
    // button's handlers mid-click, and the tutorial check and the sound must still run.
    WireButton(btn, listener, [this, listener, clip] {
        listener();
        CheckRemovableGuideListener();
        if (clip != AudioClipName::None) AudioManager::Instance().PlayOnshootAudio(clip, 1);
    });
}

void PanelBase::RemoveAllBtnListener() {
    curFocusedGuideId = 0;
    UnwireButtons();
    if (GuideService* guide = GuideService::Get())
        for (int id : guideListenerList) guide->RemoveNewGuideListener(id, false);
    guideListenerList.clear();
}

void PanelBase::AddGuideListener(GuideId id, const std::vector<eng::Node*>& targets, PanelBase* panel) {
    GuideService* guide = GuideService::Get();
    if (!guide) return;
    GuideFocusInfo info;
    for (eng::Node* target : targets)
        if (target) info.focusedButton.push_back(target->Ref());
    if (panel) info.focusedPanel = panel->GetNode()->Ref();
    guide->AddGuideListener(static_cast<int>(id), info);
    // Kept so that RemoveAllBtnListener can withdraw the step later.
    guideListenerList.push_back(static_cast<int>(id));
}

void PanelBase::CheckRemovableGuideListener() {
    GuideService* guide = GuideService::Get();
    if (!guide || guideListenerList.empty() || curFocusedGuideId == 0) return;
    // A forced step stays registered after the click; another focused step is removed by it.
    if (!guide->IsForced(curFocusedGuideId)) guide->RemoveNewGuideListener(curFocusedGuideId, true);
}

void PanelBase::ShowPanelWithStyle(eng::Node* trans, PanelShowStyle style) {
    KillOpening();
    SetCloseInteractable(false);
    // The callback holds a reference it can test, since the panel may be gone when the sequence
    // ends.
    const auto closeUsable = [ref = eng::CompRef<PanelBase>(this)] {
        if (ref) ref->SetCloseInteractable(true);
    };
    if (!trans) trans = GetNode();
    switch (style) {
        case PanelShowStyle::ScaleToShowUp:
            // Grows from 0 to 1.1 in 0.25 s and settles at 1 in 0.2 s, so the close button works
            // after 0.45 s.
            trans->Transform().SetLocalScale({0, 0});
            opening_ = eng::Tweens::NewSequence();
            opening_.Append(eng::Tweens::Scale(trans, PanelScaleVal, PanelScaleTime))
                .Append(eng::Tweens::Scale(trans, 1, PanelScaleBackTime))
                .AppendCallback(closeUsable);
            break;
        case PanelShowStyle::MoveToShowUp:
            // Height runs from -3 to 2, -1 and 0, 0.2 s each: 0.6 s until closing works.
            trans->Transform().SetPosition({0, -3, 0});
            opening_ = eng::Tweens::NewSequence();
            opening_.Append(eng::Tweens::Move(trans, {0, 2, 0}, PanelMoveStepTime))
                .Append(eng::Tweens::Move(trans, {0, -1, 0}, PanelMoveStepTime))
                .Append(eng::Tweens::Move(trans, {0, 0, 0}, PanelMoveStepTime))
                .AppendCallback(closeUsable);
            break;
        default:  // None, and RotationToShowUp, which has no animation of its own
            closeUsable();
            break;
    }
}

void PanelBase::KillOpening() { opening_.Kill(); }

void PanelBase::SetCloseInteractable(bool interactable) const {
    if (btn_close) btn_close->SetInteractable(interactable);
}

void PanelBase::BindFields(TemplateBinder& binder) {
    ScreenBase::BindFields(binder);
    binder.SettingEnum("showStyle", showStyle);
    binder.Setting("trans_content", trans_contentName);
    binder.Setting("btn_close", btn_closeName);
    // A named content node is required, while a missing close button just leaves btn_close null,
    // which its users test.
    trans_content = trans_contentName.empty() ? GetNode() : binder.RequiredNode(trans_contentName);
    btn_close = btn_closeName.empty() ? nullptr : binder.Optional<eng::Button>(btn_closeName);
}

void PanelBase::OnDestroy() { KillOpening(); }
