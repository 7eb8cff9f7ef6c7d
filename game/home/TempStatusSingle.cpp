/*
 * Turns one status into a badge: DataInit copies the status and finds its settings row by id, then
 * OnOpenIng sets the name, picks the plate and ties the tap to the tooltip. The row may be null,
 * so each read of it is guarded, also in the tap handler, which runs later.
 */
#include "game/home/TempStatusSingle.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/framework/ABManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"

eng::Args TempStatusSingle::MakeArgs(const ProtoBuf::StatusData& status) { return {status}; }

void TempStatusSingle::DataInit(const eng::Args& args) {
    status = eng::Arg<ProtoBuf::StatusData>(args, 0, "TempStatusSingle");
    config = DataManager::ReturnSettingByid<RoleStatusSetting>(status.id());
}

void TempStatusSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    txt_statusName->SetText(config ? config->statusName.value_or("") : "");
    const bool good = config && CommonUtil::ToBool(config->statusEva);
    const auto plate = ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::GetUIPicPath("mainui"), good ? GoodPlate : BadPlate);
    // The plate goes on the button's own image. If that component or the loaded sprite is missing,
    // the picture already there stays.
    if (eng::Image* image = btn_des->GetComponent<eng::Image>(); image && plate) image->SetSprite(*plate);
    AddBtnListener(btn_des, [this] {
        PanelManager::Instance().OpenTipsPanel(PivotPos::UpperCenter, GetNode(), config ? config->description.value_or("") : "");
    });
    // Comes after the name is set, so that the layout is worked out at once with the new text.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rectContent);
}

void TempStatusSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_des = binder.Required<eng::Button>("btn_des");
    txt_statusName = binder.Required<eng::Text>("txt_statusName");
    rectContent = binder.RequiredNode("rectContent");
}
