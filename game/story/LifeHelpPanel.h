#pragma once
#include "engine/ui/Button.h"
#include "game/framework/PanelBase.h"

// The rescue pack, offered by the home screen once a run when a need would not last the night:
// the cards of SettingConstant::LifeHelpDic shown in order, given for a rewarded video
// (LifeHelp). Paying adds them to the bag, spends the run's pack (RoleData.jijiubao), raises
// RoleDataChange and RoleBagDataChange and closes; a refused or skipped video changes nothing.
class LifeHelpPanel : public PanelBase {
    ENG_COMPONENT(LifeHelpPanel)
public:
    eng::Button* btn_ad = nullptr;
    eng::Button* btn_cancel = nullptr;
    eng::Node* cardContent = nullptr;

    void OnOpenIng() override;
    void OnCloseIng() override;

    void OnAdReward(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowCards();
};
