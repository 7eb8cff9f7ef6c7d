#pragma once
#include <map>

#include "engine/core/NodeRef.h"
#include "game/framework/GuideFocusInfo.h"
#include "game/framework/SingletonMono.h"

class GuideTipsPanel;
struct GuideSetting;

// The tutorial: screens register their steps as they open; every frame the first registered
// step (by id) that the player's progress has ongoing is shown as the overlay GuideTipsPanel on
// the hit layer, one at a time. Finishing a step records it and puts the next of its chain
// ongoing. Installed once by the program as the screens' tutorial (GuideService).
class GuideManager : public SingletonMono<GuideManager> {
    ENG_COMPONENT(GuideManager)
public:
    static constexpr int kFinished = 1;
    static constexpr int kOngoing = 2;
    // The demo card's step counts as finished however its overlay closes.
    static constexpr int kAlwaysFinishedStep = 10001;

    // Registered steps by id (the order they are looked at).
    std::map<int, GuideFocusInfo> guideParentTransDic;
    eng::CompRef<GuideTipsPanel> curGuidePanel;

    // Makes this manager the screens' tutorial.
    static void Install();

    void AddGuideListener(int guideId, const GuideFocusInfo& transInfo);
    void RemoveNewGuideListener(int guideId, bool isFinished);
    void ShowNewGuide(int guideId);
    bool IsForced(int guideId) const;
    // Per frame: shows the first registered ongoing step while no overlay is shown.
    void CheckGuide();

protected:
    void Awake() override;

private:
    static int Status(int guideId);
    void CloseShown();
};
