#pragma once
#include "engine/ui/Button.h"
#include "game/framework/PanelBase.h"

// The one-button login screen, opened on the hit layer when no store account is logged in.
// The button runs the store's login; the screen closes once an account is in.
class LoginPanel : public PanelBase {
    ENG_COMPONENT(LoginPanel)
public:
    eng::Button* btn_login = nullptr;

    void OnOpenIng() override;
    void Login();

protected:
    void BindFields(TemplateBinder& binder) override;
};
