#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

struct SpecialEventSetting;

// The offer of one challenge (a day's, a week's or a month's), opened on the main layer with
// [SpecialEventSetting] by a developer control and by its own re-roll. It shows the task, its
// condition and the status it rewards ("可能获得的奖励" for a day's, "将会获得的奖励" otherwise).
// Challenges have no rules yet: accepting changes nothing and the screen stays; the re-roll
// opens the offer of another challenge of the same class; refusing leaves, as the close button
// does.
class SpecialEvtPanel : public PanelBase {
    ENG_COMPONENT(SpecialEvtPanel)
public:
    eng::Text* txt_rewardTitle = nullptr;
    eng::Text* txt_eventContent = nullptr;
    eng::Text* txt_conditionContent = nullptr;
    eng::Text* txt_statusName = nullptr;
    eng::Text* txt_statusDes = nullptr;
    eng::Image* img_evtModel = nullptr;
    eng::Node* statusContent = nullptr;
    eng::Button* btn_accept = nullptr;
    eng::Button* btn_random = nullptr;
    eng::Button* btn_refuse = nullptr;

    const SpecialEventSetting* config = nullptr;

    // [SpecialEventSetting]
    static eng::Args MakeArgs(const SpecialEventSetting* row);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

    void Intial();
    void Accept();
    void EvtRandom();

protected:
    void BindFields(TemplateBinder& binder) override;
};
