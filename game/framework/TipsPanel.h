#pragma once
#include <string>

#include "engine/core/Vec3.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PivotPos.h"

// The tooltip: a box with a text placed beside its target and kept inside the camera's view.
class TipsPanel : public PanelBase {
    ENG_COMPONENT(TipsPanel)
public:
    // The tooltip box.
    eng::Node* content = nullptr;
    eng::Text* txt_info = nullptr;
    float leftBorder = 0, rightBorder = 0, topBorder = 0, downBorder = 0;
    float contentWidth = 0, contentHeight = 0;

    // [pivot, anchor, info]: the box's pivot, the world point the pivot is placed on, the text.
    static eng::Args MakeArgs(PivotPos pivot, eng::Vec3 anchor, std::string info);
    void DataInit(const eng::Args& args) override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
