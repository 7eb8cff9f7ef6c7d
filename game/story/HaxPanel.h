#pragma once
#include <vector>

#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

// The blessing choice, opened with no arguments on the main layer while blessings are offered
// (the morning report makes the offers; the home screen reopens the screen while they wait).
// Each pending offer is shown as a HaxSingle in its slot of contentList. Choosing one takes it
// through the model (its rewards, its influence, its days) and closes the screen; closing in
// any way discards the offers not taken and tells the home screen to redraw.
class HaxPanel : public PanelBase {
    ENG_COMPONENT(HaxPanel)
public:
    // The slots, the children of the template's "contentList" node in their order.
    std::vector<eng::Node*> contentList;
    eng::Text* txt_fateCount = nullptr;

    void OnOpenIng() override;
    void OnCloseIng() override;

    // On ChooseHax [blessing id].
    void ChooseHax(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    // The player's fate, truncated; kept current while the screen is open (a re-roll pays).
    void ShowFateCount(const eng::Args& = {});
};
