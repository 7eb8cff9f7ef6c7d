/*
 * Draws a dealt card from an ItemProxy it only points to, so the item must outlive the view's use
 * of it. ShowDouble has to be called after opening, because OnOpenIng hides the mark again.
 */
#include "game/market/DrawCardSingle.h"

#include "game/model/ItemProxy.h"

eng::Args DrawCardSingle::MakeArgs(const ItemProxy* item) { return {item}; }

void DrawCardSingle::DataInit(const eng::Args& args) { item = eng::Arg<const ItemProxy*>(args, 0, "DrawCardSingle"); }

void DrawCardSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    obj_double->SetActive(false);
    CardInitial();
}

void DrawCardSingle::CardInitial() {
    if (item) face.Fill(*item);
}

void DrawCardSingle::ShowDouble() { obj_double->SetActive(true); }

void DrawCardSingle::OnCloseIng() {
    face.ShowEffectArea();
    SingleViewBase::OnCloseIng();
}

void DrawCardSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    face.Bind(binder, FaceVariant, GetNode());
    obj_double = binder.RequiredNode("obj_double");
}
