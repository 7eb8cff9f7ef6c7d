#pragma once
#include "game/framework/PanelBase.h"

// The notice that the gambler has been released, opened from the market's marker. Closing it
// releases the market's sub-screen lock (MarketPanelSelected [false]).
class GambelLeavePanel : public PanelBase {
    ENG_COMPONENT(GambelLeavePanel)
public:
    void OnCloseIng() override;
};
