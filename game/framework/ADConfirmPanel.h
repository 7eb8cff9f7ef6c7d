#pragma once
#include "game/framework/ConfirmPanel.h"

// The offer of a rewarded video: a confirm dialog that also shows the player's fate. Its
// arguments are ConfirmPanel's (ConfirmPanel::MakeArgs).
class ADConfirmPanel : public ConfirmPanel {
    ENG_COMPONENT(ADConfirmPanel)
public:
    eng::Text* txt_fateCount = nullptr;

    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
