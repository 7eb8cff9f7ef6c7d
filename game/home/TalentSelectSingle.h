#pragma once
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

class RoleBuildPanel;
struct TalentSetting;

// One talent card of the set-up's offer: its name, its description and its grade marks. A tap
// on an unselected card asks the set-up to choose it and marks it only when it was chosen; a
// tap on a selected card unmarks it and tells the set-up.
class TalentSelectSingle : public SingleViewBase {
    ENG_COMPONENT(TalentSelectSingle)
public:
    static constexpr int MaxGrade = 3;

    ProtoBuf::TalentData talent;
    RoleBuildPanel* panel = nullptr;
    const TalentSetting* config = nullptr;

    eng::Button* btn_select = nullptr;
    eng::Text* txt_talentName = nullptr;
    eng::Text* txt_des = nullptr;
    eng::Node* obj_selected = nullptr;
    std::array<eng::Node*, MaxGrade> gradeList{};

    // [TalentData, RoleBuildPanel]
    static eng::Args MakeArgs(const ProtoBuf::TalentData& talent, RoleBuildPanel* panel);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    bool IsSelected() const { return obj_selected->ActiveSelf(); }

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void OnTap();
    void ClearMarks();
};
