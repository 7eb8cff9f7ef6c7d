#pragma once
#include <vector>

#include "engine/core/NodeRef.h"

// What a tutorial step is about: the controls or areas it points at (the first one places
// the finger and the box) and the panel that registered it.
struct GuideFocusInfo {
    std::vector<eng::NodeRef> focusedButton;
    eng::NodeRef focusedPanel;
};
