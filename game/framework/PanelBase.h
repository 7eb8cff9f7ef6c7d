#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "game/framework/AudioClipName.h"
#include "game/framework/GuideId.h"
#include "game/framework/PanelShowStyle.h"
#include "game/framework/ScreenBase.h"

// The base of every panel (a full screen or a dialog): the screen steps of ScreenBase, button
// wiring with a click sound and the tutorial check, the tutorial hooks and the opening
// animation. Panels are opened through PanelManager; overrides of OnOpenIng, OnCloseIng and
// Clear call the base step.
class PanelBase : public ScreenBase {
    ENG_COMPONENT(PanelBase)
public:
    static constexpr float PanelScaleVal = 1.1f;
    static constexpr float PanelScaleTime = 0.25f;
    static constexpr float PanelScaleBackTime = 0.2f;
    static constexpr float PanelMoveStepTime = 0.2f;

    // Template settings.
    PanelShowStyle showStyle = PanelShowStyle::None;
    // The name of the node the opening animation moves or scales ("" : the panel itself).
    std::string trans_contentName;
    // The name of the close button's node ("" : none).
    std::string btn_closeName = "btn_close";

    PanelBase() = default;
    PanelBase(const PanelBase& other);
    ~PanelBase() override;

    void OnOpenIng() override;
    void OnCloseIng() override;
    // Closes the small views that are direct children of the panel, the last first.
    void Clear() override;

    // Adds the listener, the tutorial check and (clip not None) a click sound to the button's
    // click; a button that already has a listener from this panel is left as it is.
    void AddBtnListener(eng::Button* btn, std::function<void()> listener, AudioClipName clip = AudioClipName::Click);
    void RemoveAllBtnListener();

    // Registers a tutorial step about `targets` on `panel` (nothing without a tutorial).
    void AddGuideListener(GuideId id, const std::vector<eng::Node*>& targets, PanelBase* panel);
    void CheckRemovableGuideListener();
    void OnNewGuideFocused(int id) { curFocusedGuideId = id; }
    void OnNewGuideDefocused() { curFocusedGuideId = 0; }
    int CurFocusedGuideId() const { return curFocusedGuideId; }
    const std::vector<int>& GuideListenerList() const { return guideListenerList; }

    void ShowPanelWithStyle(eng::Node* trans, PanelShowStyle style);

    eng::Node* trans_content = nullptr;
    eng::Button* btn_close = nullptr;

protected:
    // Reads the panel's template settings and binds trans_content and btn_close.
    void BindFields(TemplateBinder& binder) override;
    void OnDestroy() override;

private:
    void RaiseClosed() override;
    void RemoveListeners() override { RemoveAllBtnListener(); }
    void KillOpening();
    void SetCloseInteractable(bool interactable) const;

    std::vector<int> guideListenerList;
    int curFocusedGuideId = 0;
    eng::Sequence opening_;
};
