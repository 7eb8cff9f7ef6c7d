/*
 * Fills one badge from a saved blessing and its table row: DataInit keeps the data and looks up
 * the row, and OnOpenIng then writes the texts from both, so it has to run second.
 */
#include "game/home/HaxMainSingle.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/framework/PanelManager.h"

eng::Args HaxMainSingle::MakeArgs(const ProtoBuf::HaxData& hax) { return {hax}; }

void HaxMainSingle::DataInit(const eng::Args& args) {
    proto = eng::Arg<ProtoBuf::HaxData>(args, 0, "HaxMainSingle");
    // Null for an unknown id, which is why each use of config falls back to an empty text.
    config = DataManager::ReturnSettingByid<HaxSetting>(proto.haxid());
}

void HaxMainSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    txt_title->SetText(config ? config->haxName.value_or("") : "");
    // A remaining time of -1 hides the counter, while 3 shows "3".
    const bool lasting = proto.haxremaintime() == Permanent;
    obj_continue->SetActive(!lasting);
    if (!lasting) txt_continueTime->SetText(std::to_string(proto.haxremaintime()));
    AddBtnListener(btn_des, [this] {
        PanelManager::Instance().OpenTipsPanel(PivotPos::UpperCenter, GetNode(), config ? config->haxEffect.value_or("") : "");
    });
}

void HaxMainSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_des = binder.Required<eng::Button>("btn_des");
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_continueTime = binder.Required<eng::Text>("txt_continueTime");
    obj_continue = binder.RequiredNode("obj_continue");
}
