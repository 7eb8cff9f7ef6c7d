/*
 * Carries a HintData record from the opening arguments into the dialog: DataInit stores it,
 * OnOpenIng shows its text and wires both buttons to one shared close-and-run path.
 */
#include "game/framework/ConfirmPanel.h"

#include <utility>

eng::Args ConfirmPanel::MakeArgs(HintData hintData) { return {std::move(hintData), false}; }

void ConfirmPanel::DataInit(const eng::Args& args) { hintData = eng::Arg<HintData>(args, 0, "ConfirmPanel"); }

void ConfirmPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    txt_content->SetText(hintData.content);
    AddBtnListener(btn_confirm, [this] { CloseAndRun(&HintData::confirmHandle); });
    AddBtnListener(btn_cancel, [this] { CloseAndRun(&HintData::cancelHandle); });
}

void ConfirmPanel::CloseAndRun(std::function<void()> HintData::*handle) {
    // Copied before closing, so that the call below does not depend on the panel's own record any
    // more.
    const std::function<void()> run = hintData.*handle;
    Closed();
    // A choice without a handler only closes the dialog.
    if (run) run();
}

void ConfirmPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_content = binder.Required<eng::Text>("txt_content");
    btn_confirm = binder.Required<eng::Button>("btn_confirm");
    btn_cancel = binder.Required<eng::Button>("btn_cancel");
}
