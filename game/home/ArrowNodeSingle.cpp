/*
 * Applies a width and an alpha to one arrow segment: DataInit only stores them, and OnOpenIng
 * passes them on to the node's rectangle and the picture.
 */
#include "game/home/ArrowNodeSingle.h"

eng::Args ArrowNodeSingle::MakeArgs(float width, float alpha) { return {width, alpha}; }

void ArrowNodeSingle::DataInit(const eng::Args& args) {
    width = eng::Arg<float>(args, 0, "ArrowNodeSingle");
    alpha = eng::Arg<float>(args, 1, "ArrowNodeSingle");
}

void ArrowNodeSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    SetWidth(width);
    // White leaves the picture's own colours as they are, so only the alpha shows.
    img->SetColor({1, 1, 1, alpha});
}

// The segment's own width, which the arrow's row lays out; its content stretches with it.
void ArrowNodeSingle::SetWidth(float value) {
    eng::RectTransform& rect = GetNode()->Transform();
    rect.SetSizeDelta({value, rect.SizeDelta().y});
}

void ArrowNodeSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    content = binder.RequiredNode("content");
    img = binder.Required<eng::Image>("img");
}
