#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "game/framework/AudioClipName.h"
#include "game/framework/GuideId.h"
#include "game/framework/PanelShowStyle.h"
#include "game/framework/PoolType.h"
#include "game/framework/TemplateBinder.h"
#include "game/framework/TemplateBinding.h"

// The base of every panel (a full screen or a dialog): four overridable steps (DataInit,
// OnOpenIng, OnCloseIng, Clear), the close sequence back to the pool, button wiring with a
// click sound, the tutorial hooks and the opening animation. Panels are opened through
// PanelManager; overrides of OnOpenIng, OnCloseIng and Clear call the base step.
class PanelBase : public eng::Component {
    ENG_COMPONENT(PanelBase)
public:
    static constexpr float PanelScaleVal = 1.1f;
    static constexpr float PanelScaleTime = 0.25f;
    static constexpr float PanelScaleBackTime = 0.2f;
    static constexpr float PanelMoveStepTime = 0.2f;

    // Template settings.
    bool ifBlockTimeFlow = false;
    bool isTemp = false;
    PoolType ObjectType = PoolType::None;
    PanelShowStyle showStyle = PanelShowStyle::None;
    // The name of the node the opening animation moves or scales ("" : the panel itself).
    std::string trans_contentName;
    // The name of the close button's node ("" : none).
    std::string btn_closeName = "btn_close";

    PanelBase() = default;
    // A copy binds its own widgets and starts with no listeners.
    PanelBase(const PanelBase& other);
    ~PanelBase() override;

    virtual void DataInit(const eng::Args& args);
    virtual void OnOpenIng();
    virtual void OnCloseIng();
    virtual void Clear();

    // Closes the panel: the manager forgets it, OnCloseIng, the listeners go, the object goes
    // back to the pool, Clear. A panel that is not open is left alone.
    void Closed();
    void HideObj(bool isTemp);
    bool IsOpen() const { return opened_; }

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

    // Finds the panel's widgets by name; true when every required one is there. Runs once per
    // object (the manager calls it before DataInit).
    bool Bind();
    const std::vector<std::string>& MissingFields() const { return binding_.Missing(); }

    eng::Node* trans_content = nullptr;
    eng::Button* btn_close = nullptr;

protected:
    // Screens bind their own widgets here; the base reads the template settings and binds
    // trans_content and btn_close.
    virtual void BindFields(TemplateBinder& binder);
    void Awake() override { Bind(); }
    void OnDestroy() override;

private:
    friend class PanelManager;
    void KillOpening();
    void SetCloseInteractable(bool interactable) const;

    std::vector<std::pair<eng::CompRef<eng::Button>, std::function<void()>>> btnListenerDic;
    std::vector<int> guideListenerList;
    int curFocusedGuideId = 0;
    eng::Sequence opening_;
    bool opened_ = false;
    TemplateBinding binding_;
};
