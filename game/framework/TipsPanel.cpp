/*
 * Puts a text box at a world point and moves it back into the camera's view. DataInit does all the
 * work in an order that matters: pivot and text first, then a layout pass, then the anchor
 * position, and only then the corners, which must reflect all of these before KeepInside turns
 * them into a shift.
 */
#include "game/framework/TipsPanel.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/TipsPlacement.h"

eng::Args TipsPanel::MakeArgs(PivotPos pivot, eng::Vec3 anchor, std::string info) {
    return {pivot, anchor, std::move(info)};
}

void TipsPanel::DataInit(const eng::Args& args) {
    const auto pivot = eng::Arg<PivotPos>(args, 0, "TipsPanel");
    const auto anchor = eng::Arg<eng::Vec3>(args, 1, "TipsPanel");
    const auto info = eng::Arg<std::string>(args, 2, "TipsPanel");

    eng::RectTransform& box = content->Transform();
    // A pivot outside the table leaves the box's pivot as it was.
    if (const auto boxPivot = TipsPlacement::PivotOf(pivot)) box.SetPivot(*boxPivot);
    txt_info->SetText(info);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    box.SetPosition(anchor);

    const TipsPlacement::ViewBorders view = TipsPlacement::CameraView();
    leftBorder = view.left;
    rightBorder = view.right;
    topBorder = view.top;
    downBorder = view.down;

    const auto corners = box.WorldCorners();
    contentWidth = corners[2].x - corners[1].x;
    contentHeight = corners[1].y - corners[0].y;
    box.SetPosition(TipsPlacement::KeepInside(box.Position(), corners, view));
}

void TipsPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    content = binder.RequiredNode("content");
    txt_info = binder.Required<eng::Text>("txt_info");
}
