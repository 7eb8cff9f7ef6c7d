#pragma once
#include <array>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

// The boot loading screen, seen from the first frame until the start menu: a landscape of ten
// scrolling layers, a caption, a progress bar and its percentage. It belongs to the first
// scene (kept across the load of the main scene until it closes) and is driven by the start-up
// object: DataInit and OnOpenIng before the shipped files are copied, OpenStartCoroutine once
// they are. It then takes the online record, loads the main scene with its activation held, the
// tables and the save, counts the progress up to 100 by one a frame, lets the main scene
// activate and, once it is active, closes (once) and opens the start menu, the curtain and the
// achievement toast overlay.
class SceneLoadingPanel : public PanelBase {
    ENG_COMPONENT(SceneLoadingPanel)
public:
    static constexpr const char* kLoadingCaption = "正在送去监狱的路上....";
    static constexpr const char* kAnyKeyCaption = "按任意键继续";

    eng::Text* titleTxt = nullptr;
    eng::Text* fillTxt = nullptr;
    eng::Slider* progress = nullptr;
    eng::Node* content = nullptr;
    // The ten layers, back to front as the template draws them, and their speeds in texture
    // widths per second (the template's values).
    eng::RawImage *img_bg = nullptr, *img_tree1 = nullptr, *img_tree2 = nullptr;
    eng::RawImage *img_cloud1 = nullptr, *img_cloud2 = nullptr, *img_cloud3 = nullptr, *img_cloud4 = nullptr,
                  *img_cloud5 = nullptr, *img_cloud6 = nullptr, *img_cloud7 = nullptr;
    float bg_off_x = 0, tree1_off_x = 0, tree2_off_x = 0;
    float cloud1_off_x = 0, cloud2_off_x = 0, cloud3_off_x = 0, cloud4_off_x = 0, cloud5_off_x = 0, cloud6_off_x = 0,
          cloud7_off_x = 0;

    bool anykeyNeeded = false;
    bool quickLoad = false;
    std::shared_ptr<eng::AsyncOperation> operation;
    bool allowToTheScene = false;
    float speed = 0;

    // [anykeyNeeded, quickLoad]: "按任意键继续" at 100 %, and the content hidden.
    static eng::Args MakeArgs(bool anykeyNeeded, bool quickLoad);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    // Starts the rest of start-up: the online record (which never fails: a missing or broken
    // store gives the kept or the shipped record), then LoadScene and the ToTheScene step.
    void OpenStartCoroutine();
    eng::Routine LoadScene();
    // Per frame once the record is in: lets the main scene activate once the progress is at
    // 100; once it is active, closes the screen and opens the first screens, then stops.
    void ToTheScene();
    // Per frame while open: every layer's texture rectangle moves by its speed.
    void ScrollerBackGround();
    // SceneLoadingProcess [percent (float), caption (text) or nothing to keep the caption].
    void OnProcess(const eng::Args& args);
    // CloseSceneLoadingPanel.
    void OnClosed(const eng::Args& args);

    // Builds the screen into `parent` from the bundles of the read-only asset folder (the
    // writable folder's copy does not exist yet on a first start); nullptr, logged, when its
    // template does not build.
    static SceneLoadingPanel* CreateFromShippedBundles(eng::Node* parent);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    struct Layer {
        const char* name;
        eng::RawImage* SceneLoadingPanel::*image;
        const char* speedName;
        float SceneLoadingPanel::*speed;
    };
    static const std::array<Layer, 10> kLayers;

    eng::Routine WaitForOnlineRecord();
    void OpenFirstScreens();
    static void RaiseProgress(float percent, const char* caption = nullptr);
};
