/*
 * Shows a text at full opacity, then waits, fades and closes it from a routine. BindFields has to
 * find the text before DataInit, which writes to it without a check.
 */
#include "game/framework/NoticeSingleView.h"

#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/motion/Tweens.h"

eng::Args NoticeSingleView::MakeArgs(std::string text) { return {std::move(text)}; }

void NoticeSingleView::DataInit(const eng::Args& args) {
    noticeInfo->SetText(eng::Arg<std::string>(args, 0, "NoticeSingleView"));
    SetAlpha(1);
}

void NoticeSingleView::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    StartRoutine(ShowTips());
}

eng::Routine NoticeSingleView::ShowTips() {
    // The routine belongs to this object: it ends by itself when the object goes or closes.
    co_await eng::WaitSeconds{disappearTime};
    if (auto* image = GetComponent<eng::Image>()) eng::Tweens::Fade(image, 0, FadeTime).SetUnscaledTime();
    eng::Tweens::Fade(noticeInfo, 0, FadeTime).SetUnscaledTime();
    // Waits disappearTime again, not FadeTime: by default the fade starts at 1 s, ends at 1.5 s
    // and the notice closes at 2 s. A disappearTime below 0.5 would close it before the fade ends.
    co_await eng::WaitSeconds{disappearTime};
    Closed();
}

void NoticeSingleView::SetAlpha(float alpha) {
    // A fade left from an earlier showing would go on lowering the alpha set below.
    eng::Tweens::Kill(GetNode());
    if (eng::Node* text = noticeInfo->GetNode(); text != GetNode()) eng::Tweens::Kill(text);
    if (auto* image = GetComponent<eng::Image>()) image->SetColor(image->GetColor().WithAlpha(alpha));
    noticeInfo->SetColor(noticeInfo->GetColor().WithAlpha(alpha));
}

void NoticeSingleView::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    eng::Node* first = GetNode()->Child(0);
    noticeInfo = first ? first->GetComponent<eng::Text>() : nullptr;
    if (!noticeInfo) binder.Missing("noticeInfo");
}
