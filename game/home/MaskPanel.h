#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelBase.h"

// The curtain between scenes: opened once at start-up on the hit layer and never closed, it
// lies off-screen to the left until a curtain event asks for it. Each request slides the cover
// in (0.25 s), holds it for the kind's time, runs the request's action while the screen is
// covered, slides the cover out to the right (0.25 s) and resets. While it is down the lock
// image catches every touch.
//
// Events (argument 0: the action to run while covered, a Callback; sleep may come without one):
//   MaskPanelUseToSleep        "sleep"        1 s, with the day strip and the tint fading
//   MaskPanelUseToConfinement  "confinement"  2 s, the confinement loop on the second source
//   MaskPanelUseToMarket       "toMarket"     0.25 s
//   MaskPanelUseToHome         "toHome"       0.25 s
// So the action runs 0.5 s after a trip's request, 1.5 s after sleep's and 2.25 s after
// confinement's. Requests that overlap each run their own course on the one cover.
class MaskPanel : public PanelBase {
    ENG_COMPONENT(MaskPanel)
public:
    static constexpr float SlideTime = 0.25f;
    static constexpr float SleepTime = 1.f;
    static constexpr float ConfinementTime = 2.f;
    static constexpr float TripTime = 0.25f;

    eng::Node* maskContent = nullptr;
    eng::Text* txt_content = nullptr;
    eng::Text* txt_tips = nullptr;
    eng::Image* img_lock = nullptr;
    eng::Animator* animator = nullptr;
    eng::Node* dayContent = nullptr;
    eng::Image* bg = nullptr;
    eng::RawImage* img_bg = nullptr;
    // Template values: the texture's scroll per second.
    float bg_off_x = 0.f;
    float bg_off_y = 0.f;
    // The canvas size, read at opening.
    float width = 0.f;
    float height = 0.f;

    void OnOpenIng() override;
    void OnCloseIng() override;

    void Sleep(const eng::Args& args);
    void Confinement(const eng::Args& args);
    void ToMarket(const eng::Args& args);
    void ToHome(const eng::Args& args);
    // [text kind, float waitTime (1 when missing), action]: any kind. Nothing calls it.
    void UseMask(const eng::Args& args);

    // The curtain at rest: touches pass, "Blend" -1, the day strip hidden at its start, the
    // added canvas gone and the cover off-screen to the left.
    void Initial();
    // Moves the texture by its scroll speed times the frame's duration.
    void ScrollerBackGround();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine UseMaskIEnumerator(std::string kind, float waitTime, EventCenter::Callback callback);
    // Starts the routine with the request's action (argument 0, missing allowed).
    void Request(const char* kind, float waitTime, const eng::Args& args);
    // Gives the curtain a sorting canvas of its own on the front layer while it is down.
    void RaiseAbove();

    eng::CompRef<eng::Canvas> addedCanvas;
    eng::CompRef<eng::GraphicRaycaster> addedRaycaster;
};
