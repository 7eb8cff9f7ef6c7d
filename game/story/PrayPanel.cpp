/*
 * Offers four prayers and reports the chosen ItemType through the PrayPanelCallBack event, leaving
 * its effect to whoever listens. Closing removes every listener of that event, so a listener has
 * to register anew for each showing, and closing without a choice sends nothing.
 */
#include "game/story/PrayPanel.h"

#include "game/framework/EventCenter.h"

void PrayPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_food, [this] { Pray(ItemType::Food); });
    AddBtnListener(btn_water, [this] { Pray(ItemType::Water); });
    AddBtnListener(btn_san, [this] { Pray(ItemType::San); });
    AddBtnListener(btn_ssr, [this] { Pray(ItemType::SSR); });
}

void PrayPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::RemoveAllListener(EventDef::PrayPanelCallBack);
}

void PrayPanel::Pray(ItemType choice) {
    // Sent before Closed, because closing removes the listeners and the choice would then reach no
    // one.
    EventCenter::Call(EventDef::PrayPanelCallBack, eng::Args{choice});
    Closed();
}

void PrayPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_food = binder.Required<eng::Button>("btn_food");
    btn_water = binder.Required<eng::Button>("btn_water");
    btn_san = binder.Required<eng::Button>("btn_san");
    btn_ssr = binder.Required<eng::Button>("btn_ssr");
}
