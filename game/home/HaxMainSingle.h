#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/setting/HaxSetting.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

// The badge of one blessing in force: its name, the days it has left (hidden for a lasting
// blessing, whose remaining time is -1) and, on a tap, its effect in a tooltip. A blessing
// without a row shows an empty badge (logged).
class HaxMainSingle : public SingleViewBase {
    ENG_COMPONENT(HaxMainSingle)
public:
    static constexpr int32_t Permanent = -1;

    eng::Button* btn_des = nullptr;
    eng::Text* txt_title = nullptr;
    eng::Text* txt_continueTime = nullptr;
    eng::Node* obj_continue = nullptr;
    const HaxSetting* config = nullptr;
    ProtoBuf::HaxData proto;

    // [HaxData]
    static eng::Args MakeArgs(const ProtoBuf::HaxData& hax);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
