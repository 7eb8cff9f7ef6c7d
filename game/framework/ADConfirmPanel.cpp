/*
 * Extends the confirm dialog with a fate counter: BindFields finds the label, which must happen
 * before OnOpenIng fills it in.
 */
#include "game/framework/ADConfirmPanel.h"

#include <string>

#include "game/framework/CommonUtil.h"
#include "game/framework/GameDataSource.h"

void ADConfirmPanel::OnOpenIng() {
    ConfirmPanel::OnOpenIng();
    txt_fateCount->SetText(std::to_string(CommonUtil::ToInt32(GameDataSource::Get().FateCount())));
}

void ADConfirmPanel::BindFields(TemplateBinder& binder) {
    ConfirmPanel::BindFields(binder);
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
}
