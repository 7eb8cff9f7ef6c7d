/*
 * Shows one talent from the card's own copy of its data and leaves the decision on choosing it to
 * the panel. DataInit looks up the settings row by the talent's id, OnOpenIng fills the texts and
 * marks from it, and a tap goes through OnTap to the panel. The selected state has no field of its
 * own: it is the active flag of obj_selected, so switching that node also changes what the next
 * tap does.
 */
#include "game/home/TalentSelectSingle.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/setting/TalentSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/home/RoleBuildPanel.h"

eng::Args TalentSelectSingle::MakeArgs(const ProtoBuf::TalentData& talent, RoleBuildPanel* panel) {
    return {talent, panel};
}

void TalentSelectSingle::DataInit(const eng::Args& args) {
    talent = eng::Arg<ProtoBuf::TalentData>(args, 0, "TalentSelectSingle");
    panel = eng::Arg<RoleBuildPanel*>(args, 1, "TalentSelectSingle");
    config = DataManager::ReturnSettingByid<TalentSetting>(talent.talentid());
}

void TalentSelectSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    ClearMarks();
    txt_talentName->SetText(config ? config->talentName.value_or("") : "");
    txt_des->SetText(config ? config->des.value_or("") : "");
    const int grade = config ? CommonUtil::ToInt32(config->grade) : 0;
    // Grade 2 lights marks 0 and 1 and leaves mark 2 dark. A missing row counts as grade 0, and a
    // grade above MaxGrade lights all the marks.
    for (int i = 0; i < MaxGrade; ++i) gradeList[static_cast<size_t>(i)]->SetActive(i < grade);
    AddBtnListener(btn_select, [this] { OnTap(); });
}

void TalentSelectSingle::OnTap() {
    if (!panel) return;
    if (IsSelected()) {
        // The mark goes off before the panel is told, so IsSelected is already false during the
        // call, and the panel's answer is not used.
        obj_selected->SetActive(false);
        panel->TalentSelected(talent);
    } else {
        obj_selected->SetActive(panel->TalentSelected(talent));
    }
}

void TalentSelectSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    ClearMarks();
}

void TalentSelectSingle::ClearMarks() {
    obj_selected->SetActive(false);
    for (eng::Node* mark : gradeList) mark->SetActive(false);
}

void TalentSelectSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_select = binder.Required<eng::Button>("btn_select");
    txt_talentName = binder.Required<eng::Text>("txt_talentName");
    txt_des = binder.Required<eng::Text>("txt_des");
    obj_selected = binder.RequiredNode("obj_selected");
    for (int i = 0; i < MaxGrade; ++i) gradeList[static_cast<size_t>(i)] = binder.RequiredNode("img_grade" + std::to_string(i));
}
