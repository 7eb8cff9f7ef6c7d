/*
 * Shows a single blessing offer and lets the player choose it or pay to swap it. The view keeps
 * its own copy of the offer, and ShowOffer redraws everything from that copy, so a re-roll
 * replaces the copy and calls it again. Choosing only raises an event with the blessing id; the
 * re-roll goes through a confirm dialog to RandomHax.
 */
#include "game/story/HaxSingle.h"

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/SpecialEventManager.h"

eng::Args HaxSingle::MakeArgs(const ProtoBuf::HaxChooseData& offer) { return {offer}; }

void HaxSingle::DataInit(const eng::Args& args) { haxChooseData = eng::Arg<ProtoBuf::HaxChooseData>(args, 0, "HaxSingle"); }

void HaxSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    ShowOffer();
    PulseLight();
    AddBtnListener(btn_chooseThis, [this] { EventCenter::Call(EventDef::ChooseHax, eng::Args{haxChooseData.haxid()}); });
    AddBtnListener(btn_random, [this] {
        // The dialog can outlast this view, so its callback holds a checked reference instead of
        // this and does nothing once the view is gone or closed.
        eng::CompRef<HaxSingle> self(this);
        PanelManager::Instance().OpenConfirmPanel("", "确定花费50命运之砂进行重随吗？", [self] {
            if (self && self->IsOpen()) self->RandomHax();
        }, {}, "", "");
    });
}

void HaxSingle::OnCloseIng() {
    // The pulse loops without end on img_light, so it has to be stopped by hand.
    q.Kill();
    SingleViewBase::OnCloseIng();
}

void HaxSingle::RandomHax() {
    if (!DataManager::PlayerProxy->CheckIsFateCountEnough(RerollFate)) {
        PanelManager::Instance().OpenFloatWindow("命运之砂数量不足！");
        return;
    }
    // The draw comes after the balance check but before the payment: if it yields nothing, the
    // method returns with the fate untouched.
    const ProtoBuf::HaxChooseData* offer = SpecialEventManager::Instance().RandomHax(haxChooseData.haxid());
    if (!offer) {
        PanelManager::Instance().OpenFloatWindow("没有可以重随的祝福了");
        return;
    }
    haxChooseData = *offer;
    ShowOffer();
    DataManager::PlayerProxy->ChangeFate(-RerollFate);
}

void HaxSingle::ShowOffer() {
    config = DataManager::ReturnSettingByid<HaxSetting>(haxChooseData.haxid());
    if (!config) eng::Log::Error("祝福{}没有配置", haxChooseData.haxid());
    txt_title->SetText(config ? config->haxName.value_or("") : "");
    txt_description->SetText(config ? config->haxEffect.value_or("") : "");
    const auto& icons = DataManager::DymanicProxy->HaxUIDic;
    const auto icon = icons.find(haxChooseData.haxid());
    // Without an icon an empty sprite is set, so the picture of the offer before a re-roll doesn't
    // remain.
    img_icon->SetSprite(icon != icons.end() && icon->second ? *icon->second : eng::Sprite{});
    btn_random->GetNode()->SetActive(haxChooseData.iscanrandom());
}

// Starts from full opacity and ends each round there, so the loop has no jump. One round lasts 2 +
// 1 + 2 + 1 = 6 seconds, and -1 repeats it until q is killed.
void HaxSingle::PulseLight() {
    q.Kill();
    eng::Color opaque = img_light->GetColor();
    opaque.a = 1;
    img_light->SetColor(opaque);
    q = eng::Tweens::NewSequence();
    q.Append(eng::Tweens::Fade(img_light, 0, FadeOutSeconds))
        .Append(eng::Tweens::Fade(img_light, 1, FadeInSeconds))
        .Append(eng::Tweens::Fade(img_light, 0, FadeOutSeconds))
        .Append(eng::Tweens::Fade(img_light, 1, FadeInSeconds))
        .SetLoops(-1);
}

void HaxSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_chooseThis = binder.Required<eng::Button>("btn_chooseThis");
    btn_random = binder.Required<eng::Button>("btn_random");
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_description = binder.Required<eng::Text>("txt_description");
    img_light = binder.Required<eng::Image>("img_light");
    img_icon = binder.Required<eng::Image>("img_icon");
}
