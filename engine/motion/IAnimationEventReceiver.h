#pragma once
#include <string>

namespace eng {

// Implemented by a component that hears the named events of the animator on its node.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace eng
