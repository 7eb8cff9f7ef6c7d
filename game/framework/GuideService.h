#pragma once
#include <memory>

#include "game/framework/GuideFocusInfo.h"

// What the screens ask of the tutorial: registering and finishing steps, and whether a
// step is forced. The tutorial manager installs itself here; while nothing is installed
// there is no tutorial and the screens skip their tutorial hooks.
class GuideService {
public:
    virtual ~GuideService() = default;

    // Registers a step unless it is already finished.
    virtual void AddGuideListener(int guideId, const GuideFocusInfo& info) = 0;
    // Unregisters a step; with isFinished it is recorded as finished and the next one starts.
    virtual void RemoveNewGuideListener(int guideId, bool isFinished) = 0;
    // Whether only the tutorial's own handling may finish the step.
    virtual bool IsForced(int guideId) const = 0;

    // The installed tutorial, or nullptr.
    static GuideService* Get() { return installed_.get(); }
    static void Install(std::unique_ptr<GuideService> service) { installed_ = std::move(service); }

private:
    static inline std::unique_ptr<GuideService> installed_;
};
