/*
 * Sets up one card on the exchange mat. DataInit resolves the stack's id to the item, OnOpenIng
 * then plays the sound, fills the face and tilts the card, and OnCloseIng resets the face before
 * the view is reused.
 */
#include "game/market/SwitchItemSingle.h"

#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/AudioManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

eng::Args SwitchItemSingle::MakeArgs(TempItemPtr cardItem) { return {std::move(cardItem)}; }

void SwitchItemSingle::DataInit(const eng::Args& args) {
    cardItem = eng::Arg<TempItemPtr>(args, 0, "SwitchItemSingle");
    const DymanicProxy* rules = DataManager::DymanicProxy.get();
    item = rules && cardItem ? rules->Item(cardItem->id) : nullptr;
}

void SwitchItemSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::CardSlep, 1);
    CardInitial();
    // The upper bound is MaxTilt + 1 because Range leaves it out: -12 to 12 degrees.
    Transform().SetLocalRotationZ(static_cast<float>(GameRandom::Range(-MaxTilt, MaxTilt + 1)));
}

void SwitchItemSingle::CardInitial() {
    if (item) face.Fill(*item);
}

void SwitchItemSingle::OnCloseIng() {
    face.ShowEffectArea();
    SingleViewBase::OnCloseIng();
}

void SwitchItemSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
}
