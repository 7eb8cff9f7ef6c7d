/*
 * Takes a toast through slide in, wait and slide out. Each movement goes through SlideTo, which
 * replaces the running slide, and isCLosing decides whether the end of that slide closes the view.
 * The panel's MoveUp can cut in between, so Y carries the newest height into the next movement.
 */
#include "game/story/AchieveCompleteSingle.h"

#include "engine/core/Node.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/story/AchieveCompletePanel.h"

eng::Args AchieveCompleteSingle::MakeArgs(int32_t id, AchieveCompletePanel* panel) { return {id, panel}; }

void AchieveCompleteSingle::DataInit(const eng::Args& args) {
    achieveId = eng::Arg<int32_t>(args, 0, "AchieveCompleteSingle");
    parent = eng::Arg<AchieveCompletePanel*>(args, 1, "AchieveCompleteSingle");
    config = DataManager::ReturnSettingByid<AchieveSetting>(achieveId);
}

void AchieveCompleteSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // Cleared before Show starts, or the slide in would close the toast when it ends.
    isCLosing = false;
    txt_title->SetText(config ? config->title.value_or("") : "");
    Y = AchieveCompletePanel::BaseHeight;
    rectContent->Transform().SetAnchoredPosition({HiddenX, Y});
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Achieve, 1);
    StartRoutine(Show());
}

eng::Routine AchieveCompleteSingle::Show() {
    SlideTo(0, Y);
    // The wait begins together with the slide in, so 0.5 + 5 = 5.5 seconds leave the full 5 for
    // standing still.
    co_await eng::WaitSeconds{SlideSeconds + ShowSeconds};
    // Set before SlideTo, which attaches the closing only if the flag is already true.
    isCLosing = true;
    SlideTo(HiddenX, Y);
}

void AchieveCompleteSingle::MoveUp(float height) { SlideTo(isCLosing ? HiddenX : 0, height); }

void AchieveCompleteSingle::SlideTo(float x, float height) {
    slide.Kill();
    Y = height;
    slide = eng::Tweens::AnchorPos(rectContent, {x, height}, SlideSeconds);
    // A move up while leaving replaces the slide, so the closing has to be attached again to the
    // new one.
    if (isCLosing) slide.OnComplete([this] { Closed(); });
}

void AchieveCompleteSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    // Neither the slide nor the waiting routine may go on moving a toast that has closed.
    slide.Kill();
    StopAllRoutines();
    if (parent) parent->Remove(this);
}

void AchieveCompleteSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_description = binder.Required<eng::Text>("txt_description");
    rectContent = binder.RequiredNode("rectContent");
}
