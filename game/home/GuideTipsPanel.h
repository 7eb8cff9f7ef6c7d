#pragma once
#include <optional>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/GuideFocusInfo.h"
#include "game/framework/PanelBase.h"

struct GuideSetting;
namespace eng {
class Canvas;
class GraphicRaycaster;
}

// The tutorial's overlay for one step, on the hit layer above everything: a mask over the
// screen with the step's objects lifted above it, and either a finger pointing at the first
// object with the tip (the step ends when one of the objects is used) or an introduction box
// beside it with a next button.
class GuideTipsPanel : public PanelBase {
    ENG_COMPONENT(GuideTipsPanel)
public:
    enum class FingerDirection { Hiden = -1, Up = 0, Down = 1, Left = 2, Right = 3 };
    // A lifted object sorts this high above its screen, and takes the pointer.
    static constexpr int kLiftedSortingOrder = 3;
    static constexpr float kForcedMaskAlpha = 0.5f;

    int settingId = 0;
    const GuideSetting* curSetting = nullptr;
    std::optional<GuideFocusInfo> curFocusInfo;

    eng::Button* btn_next = nullptr;
    eng::Node* guideContent = nullptr;
    eng::Node* trans_finger = nullptr;
    eng::Node* trans_finger_anim = nullptr;
    eng::Text* txt_guideTips = nullptr;
    eng::Image* bg_forceMask = nullptr;
    eng::Node* introduceContent = nullptr;
    eng::Node* content = nullptr;
    eng::Text* txt_info = nullptr;
    // The view's edges (world units) the box was last kept inside.
    float leftBorder = 0, rightBorder = 0, topBorder = 0, downBorder = 0;

    // [the step's row, its focus or nullopt]
    static eng::Args MakeArgs(const GuideSetting* setting, std::optional<GuideFocusInfo> focus);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void FinishTheGuide();

    // The finger's turn, counter-clockwise, for a direction; nullopt hides the finger.
    static std::optional<float> FingerRotation(int direction);
    // Where the box's pivot goes on the object's rectangle and the box's pivot, for a direction.
    struct BoxPlacement {
        eng::Vec2 anchor;  // fractions of the object's rectangle
        eng::Vec2 pivot;
    };
    static BoxPlacement BoxPlacementOf(int direction);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    // A lifted object's canvas and raycaster as they were, to be put back at the close.
    struct Lift {
        eng::NodeRef node;
        eng::CompRef<eng::Canvas> canvas;
        bool hadCanvas = false, canvasEnabled = false, overrideSorting = false;
        int sortingOrder = 0;
        eng::CompRef<eng::GraphicRaycaster> raycaster;
        bool hadRaycaster = false, raycasterEnabled = false;
    };

    bool IsForced() const;
    bool IsFingerStep() const;
    int Direction() const;
    PanelBase* FocusedPanel() const;
    eng::Node* FirstFocused() const;
    void LiftAboveMask(eng::Node* node);
    void PutBackLifts();
    void HookUses();
    void UnhookUses();
    void DimForStep();
    void FingerPage();
    void IntroducePage();
    // Moves a box (the introduction, the tip) back inside the camera's view.
    void KeepInView(eng::Node* node);
    static void RaisePage(eng::Node* page);
    // Per frame on the finger page: closes once the objects are gone.
    void WatchFocus();

    std::vector<Lift> lifts;
    std::vector<eng::NodeRef> hooked;
    bool watching = false;
};
