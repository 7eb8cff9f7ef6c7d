/*
 * Finishes the base panel's closing first, then announces the release.
 */
#include "game/market/GambelLeavePanel.h"

#include "game/framework/EventCenter.h"

void GambelLeavePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
}
