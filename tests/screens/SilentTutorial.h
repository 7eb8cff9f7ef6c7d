#pragma once
#include "game/framework/GuideService.h"

// A tutorial that only has to be installed: it registers and finishes nothing. Tests that
// install it put back none when they end.
class SilentTutorial : public GuideService {
public:
    void AddGuideListener(int, const GuideFocusInfo&) override {}
    void RemoveNewGuideListener(int, bool) override {}
    bool IsForced(int) const override { return false; }
};
