#pragma once
#include "engine/core/Component.h"

namespace eng {

// A component that sizes its own rectangle (a fitter) or places its children (a group).
// Every enabled one is applied once a frame in the layout phase, and at once by
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutController : public Component {
public:
    enum class Pass { Size, Children };

    virtual Pass GetPass() const = 0;
    virtual void ApplyLayout() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
