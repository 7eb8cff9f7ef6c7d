#pragma once
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/setting/HaxSetting.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

// One pending blessing offer of the blessing choice: its name, effect and medallion under a
// glow that pulses while the view is open. Its choose button raises ChooseHax [blessing id] for
// the blessing screen; its re-roll button, shown while the offer may still be re-rolled, asks
// to spend RerollFate fate and, confirmed, swaps the offer for another blessing once.
class HaxSingle : public SingleViewBase {
    ENG_COMPONENT(HaxSingle)
public:
    static constexpr float RerollFate = 50;
    static constexpr float FadeOutSeconds = 2, FadeInSeconds = 1;

    eng::Button* btn_chooseThis = nullptr;
    eng::Button* btn_random = nullptr;
    eng::Text* txt_title = nullptr;
    eng::Text* txt_description = nullptr;
    eng::Image* img_light = nullptr;
    eng::Image* img_icon = nullptr;
    eng::Sequence q;
    // Null (logged) for a blessing without a row: the view shows empty texts.
    const HaxSetting* config = nullptr;
    ProtoBuf::HaxChooseData haxChooseData;

    // [HaxChooseData]
    static eng::Args MakeArgs(const ProtoBuf::HaxChooseData& offer);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The confirmed re-roll: the notice "命运之砂数量不足！" below RerollFate fate; a notice and
    // nothing paid when no blessing is left to draw; otherwise the new offer is shown and paid.
    void RandomHax();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowOffer();
    void PulseLight();
};
