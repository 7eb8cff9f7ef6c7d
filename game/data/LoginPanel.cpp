/*
 * Wires the login button to the store's login routine. BindFields has to fill btn_login before
 * OnOpenIng attaches the listener.
 */
#include "game/data/LoginPanel.h"

#include "game/data/TapLoginManager.h"
#include "game/framework/TemplateBinder.h"

void LoginPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_login, [this] { Login(); });
}

void LoginPanel::Login() {
    TapLoginManager& manager = TapLoginManager::Instance();
    // The routine is started on the manager, not on this panel.
    manager.StartRoutine(manager.Login());
}

void LoginPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_login = binder.Required<eng::Button>("btn_login");
}
