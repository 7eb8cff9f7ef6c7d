/*
 * Shows one cart line and turns taps and long presses into requests to give cards back. A press
 * does not change the count here: GiveBack sends CartChange, and the view redraws only when a
 * CartUpdate for the same item id arrives in ValueChange. The listener and the button callback are
 * set on opening and taken off on closing, so the two methods have to stay paired.
 */
#include "game/market/CartSingle.h"

#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DeepCopyUtil.h"
#include "game/framework/EventCenter.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

eng::Args CartSingle::MakeArgs(ShelvePtr line) { return {std::move(line)}; }

void CartSingle::DataInit(const eng::Args& args) { shelve = eng::Arg<ShelvePtr>(args, 0, "CartSingle"); }

void CartSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    AddBtnListener(btn_click, [this] { Click(); });
    btn_click->Init(eng::Delegate<void()>::Bind(this, &CartSingle::ReturnAllCard), {}, {});
    EventCenter::AddListener(EventDef::CartUpdate, EventCenter::Handler::Bind(this, &CartSingle::ValueChange));
    item = shelve ? DataManager::DymanicProxy->Item(shelve->id) : nullptr;
    txt_itemCount->SetText(CardFace::CountText(shelve ? shelve->shelveCount : 0));
    if (item) face.Fill(*item);
    Anaimation();
}

void CartSingle::OnCloseIng() {
    btn_click->Init({}, {}, {});
    // The handler is built from the same object and method as in OnOpenIng, so that it matches the
    // one registered there.
    EventCenter::RemoveListener(EventDef::CartUpdate, EventCenter::Handler::Bind(this, &CartSingle::ValueChange));
    eng::Tweens::Kill(content);
    // Killing the tween can leave the content between 1 and PulseScale, so the scale is reset by
    // hand for the next opening.
    content->Transform().SetLocalScale({1.f, 1.f});
    face.ShowEffectArea();
    SingleViewBase::OnCloseIng();
}

void CartSingle::Anaimation() {
    eng::Tweens::Kill(content);
    // The callback captures the node by value and starts the way back only once the way up has
    // finished.
    eng::Tweens::Scale(content, PulseScale, PulseSeconds).OnComplete([node = content] {
        eng::Tweens::Scale(node, 1.f, PulseSeconds);
    });
}

void CartSingle::Click() { GiveBack(1); }

void CartSingle::ReturnAllCard() { GiveBack(shelve ? shelve->shelveCount : 0); }

void CartSingle::GiveBack(int32_t count) {
    if (!shelve) return;
    EventCenter::Call(EventDef::CartChange, eng::Args{shelve, count});
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::ChooseCard, 1);
}

void CartSingle::ValueChange(const eng::Args& args) {
    const ShelvePtr line = eng::Arg<ShelvePtr>(args, 0, "CartUpdate");
    if (!line || !shelve || line->id != shelve->id) return;
    // The view keeps its own copy, so later changes to the sender's line reach it only through
    // another CartUpdate.
    shelve = DeepCopyUtil::ReturnNewClass(line);
    if (shelve->shelveCount <= 0) {
        Closed();
        return;
    }
    txt_itemCount->SetText(CardFace::CountText(shelve->shelveCount));
    Anaimation();
}

void CartSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    btn_click = binder.Required<LongPressBtn>("btn_click");
    txt_itemCount = binder.Required<eng::Text>("txt_itemCount");
    content = binder.RequiredNode("content");
}
