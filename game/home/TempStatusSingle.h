#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/setting/RoleStatusSetting.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

// The badge of one status of the role: its name on a good (statusEva "1") or a bad plate, and
// on a tap its description in a tooltip. A status without a row shows an empty bad badge
// (logged).
class TempStatusSingle : public SingleViewBase {
    ENG_COMPONENT(TempStatusSingle)
public:
    static constexpr const char* GoodPlate = "bg_good_zhuangtai";
    static constexpr const char* BadPlate = "bg_bad_zhuangtai";

    eng::Button* btn_des = nullptr;
    eng::Text* txt_statusName = nullptr;
    eng::Node* rectContent = nullptr;
    ProtoBuf::StatusData status;
    const RoleStatusSetting* config = nullptr;

    // [StatusData]
    static eng::Args MakeArgs(const ProtoBuf::StatusData& status);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
