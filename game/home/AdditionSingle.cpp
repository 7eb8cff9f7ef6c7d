/*
 * Plays a one-shot number animation that ends by closing its own view. DataInit stores the number
 * and a reference to the bar, OnOpenIng places the view and starts the sequence, and OnCloseIng
 * undoes both, so it also serves a close that comes before the animation ends.
 */
#include "game/home/AdditionSingle.h"

#include <string>

#include "engine/motion/Tweens.h"
#include "game/framework/PanelManager.h"

eng::Args AdditionSingle::MakeArgs(int32_t delta, eng::Node* bar) { return {delta, bar}; }

void AdditionSingle::DataInit(const eng::Args& args) {
    delta = eng::Arg<int32_t>(args, 0, "AdditionSingle");
    eng::Node* bar = eng::Arg<eng::Node*>(args, 1, "AdditionSingle");
    parent = bar ? bar->Ref() : eng::NodeRef{};
}

void AdditionSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    const std::string number = std::to_string(delta);
    txt_num->SetText(delta < 0 ? "<color=red>" + number + "</color>" : "<color=green>+" + number + "</color>");
    txt_num->SetColor(txt_num->GetColor().WithAlpha(0));
    eng::Node* node = GetNode();
    const eng::Vec3 start = parent ? parent->Transform().Position() : node->Transform().Position();
    node->Transform().SetPosition(start);
    if (eng::Node* layer = PanelManager::Instance().GetParentOfPanel(PanelType::MainPanel)) node->SetParent(layer, true);
    rise_ = eng::Tweens::NewSequence();
    // The rise takes the whole second; the fade in runs beside it from 0 to 0.5 s, the fade out
    // from 0.5 to 1 s.
    rise_.Append(eng::Tweens::Move(node, {start.x, start.y + RiseHeight, start.z}, RiseTime))
        .Join(eng::Tweens::Fade(txt_num, 1, RiseTime / 2))
        .Insert(RiseTime / 2, eng::Tweens::Fade(txt_num, 0, RiseTime / 2))
        .OnComplete([this] { Closed(); });
}

void AdditionSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    // The completion callback holds `this`, so it must not outlive an early close.
    rise_.Kill();
    if (parent) GetNode()->SetParent(parent.Get(), true);
    txt_num->SetColor(txt_num->GetColor().WithAlpha(0));
}

void AdditionSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_num = binder.Required<eng::Text>("txt_num");
}
