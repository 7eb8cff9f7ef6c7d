#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Vec3.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/PanelBase.h"

// The intro comic of a new run: two pages of six pictures each, shown one at a time. The first
// picture shows as the comic opens, each tap brings the next (fading in while it slides to its
// place; a tap finishes the fade of the one before), the tap after the sixth picture of the
// first page turns the page and the tap after the last picture closes the comic.
//
// Closing hands over to the run: the intro dialogue opens when it is still due; only when it
// does not, the run gets its start money by mode (normal 100, hard 200, endless none, quick
// 300) and 0.1 fate, 0.2 with the daily pass. Then the daily pass's gift of the run is marked
// due, the home screen opens with the role record and the home music plays. The pictures are
// put back for the next run.
class ComicPanel : public PanelBase {
    ENG_COMPONENT(ComicPanel)
public:
    static constexpr int PicturesPerPage = 6;
    static constexpr float ShowTime = 0.5f;
    static constexpr int IntroDialogue = 10001;
    static constexpr float StartFate = 0.1f;

    eng::Button* btn_next = nullptr;
    eng::Node* page1Content = nullptr;
    eng::Node* page2Content = nullptr;
    std::array<eng::Image*, PicturesPerPage> page1List{};
    std::array<eng::Image*, PicturesPerPage> page2List{};
    // The picture being shown on the current page; -1 before the first.
    int index = -1;
    int pageIndex = 1;
    std::array<eng::Vec3, PicturesPerPage> _page1Pos{};
    std::array<eng::Vec3, PicturesPerPage> _page2Pos{};

    // The start money of a run of that GameModelType value.
    static int32_t StartMoney(int32_t gameModel);

    void OnOpenIng() override;
    void OnCloseIng() override;
    // The next picture, the page turn or the close.
    void ShowPicture();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    std::array<eng::Image*, PicturesPerPage>& CurrentList() { return pageIndex == 1 ? page1List : page2List; }
    void GiveRunStart();
    void ResetPictures();

    // The fade-in of the picture being shown.
    eng::Tween fading_;
};
