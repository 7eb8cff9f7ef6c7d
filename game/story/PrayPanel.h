#pragma once
#include "engine/ui/Button.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelBase.h"

// The prayer: four choices, each raising EventDef.PrayPanelCallBack [ItemType] (Food, Water,
// San, SSR) and closing. Nothing in the game opens it yet; closing drops every listener of
// PrayPanelCallBack, so a listener hears at most one prayer.
class PrayPanel : public PanelBase {
    ENG_COMPONENT(PrayPanel)
public:
    eng::Button* btn_food = nullptr;
    eng::Button* btn_water = nullptr;
    eng::Button* btn_san = nullptr;
    eng::Button* btn_ssr = nullptr;

    void OnOpenIng() override;
    void OnCloseIng() override;

    void Pray(ItemType choice);

protected:
    void BindFields(TemplateBinder& binder) override;
};
