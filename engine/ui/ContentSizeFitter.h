#pragma once
#include "engine/ui/LayoutController.h"

namespace eng {

// Sizes its own rectangle to what its content asks for (a layout group's children, or a
// text), on the axes asked for. The width is set before the height, so a wrapped text
// grows down at its new width.
class ContentSizeFitter : public LayoutController {
    ENG_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    Pass GetPass() const override { return Pass::Size; }
    void ApplyLayout() override;
};

}  // namespace eng
