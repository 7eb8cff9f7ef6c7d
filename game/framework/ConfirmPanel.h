#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/HintData.h"
#include "game/framework/PanelBase.h"

// The confirm dialog of every dangerous choice: shows the record's text; each button closes
// the dialog and then runs its handler, so a handler may open another dialog.
class ConfirmPanel : public PanelBase {
    ENG_COMPONENT(ConfirmPanel)
public:
    eng::Text* txt_content = nullptr;
    eng::Button* btn_confirm = nullptr;
    eng::Button* btn_cancel = nullptr;
    HintData hintData;

    // [hintData, false]: the second slot is read by nobody.
    static eng::Args MakeArgs(HintData hintData);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    // Closes, then runs the handler taken before closing.
    void CloseAndRun(std::function<void()> HintData::*handle);
};
