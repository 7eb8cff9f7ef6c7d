/*
 * Shows a catalogue card from an item and a total weight that the opener supplies. DataInit only
 * stores the pointer, so the item must still exist when OnOpenIng fills the face and the figures.
 * With a null item both fill methods leave the widgets as they are.
 */
#include "game/market/BookCardSingle.h"

#include "game/framework/CommonUtil.h"
#include "game/model/ItemProxy.h"

eng::Args BookCardSingle::MakeArgs(const ItemProxy* item, float totalProba) { return {item, totalProba}; }

void BookCardSingle::DataInit(const eng::Args& args) {
    item = eng::Arg<const ItemProxy*>(args, 0, "BookCardSingle");
    totalProba = eng::Arg<float>(args, 1, "BookCardSingle");
}

void BookCardSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    CardInitial();
    InfoInitial();
}

void BookCardSingle::CardInitial() {
    if (!item) return;
    face.Fill(*item);
    const bool described = item->id == DescribedItem;
    // Set after Fill, so this choice has the last word on which of the two blocks shows.
    obj_des->SetActive(described);
    obj_effect->SetActive(!described);
}

void BookCardSingle::InfoInitial() {
    if (!item) return;
    // The total comes from the opener and is passed on unchecked, zero included.
    txt_proba->SetText(CardFace::ShareText(item->DrawProba(), totalProba));
    txt_worth->SetText(CommonUtil::ToText(item->ItemWorth()));
}

void BookCardSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    obj_effect = binder.RequiredNode("obj_effect");
    obj_des = binder.RequiredNode("obj_des");
    txt_proba = binder.Required<eng::Text>("txt_proba");
    txt_worth = binder.Required<eng::Text>("txt_worth");
}
