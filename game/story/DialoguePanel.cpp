/*
 * Feeds one dialogue row into the line player it inherits and settles the player's progress at the
 * close. DataInit must run before OnOpenIng, which shows the first line through the same
 * TryToCloseDialog that later taps use.
 */
#include "game/story/DialoguePanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/model/PlayerProxy.h"
#include "game/story/SpokenLineGrammar.h"

eng::Args DialoguePanel::MakeArgs(const DialogueSetting* row, std::function<void()> callback) {
    return {row, std::move(callback)};
}

void DialoguePanel::DataInit(const eng::Args& args) {
    dialogue = eng::Arg<const DialogueSetting*>(args, 0, "DialoguePanel");
    callback = eng::Arg<std::function<void()>>(args, 1, "DialoguePanel");
    // Without a row there are no lines to show, and OnCloseIng then skips progress, callback and
    // tutorial step alike.
    if (!dialogue) {
        eng::Log::Error("对话面板没有对话配置");
        SetDialogs({}, "对话");
        return;
    }
    const std::string id = dialogue->id.value_or("");
    SetDialogs(SpokenLineGrammar::DialogueLines(dialogue->content.value_or(""), id), "对话" + id);
}

void DialoguePanel::OnOpenIng() {
    SpokenLinePanel::OnOpenIng();
    AddBtnListener(btn_next, [this] { TryToCloseDialog(); });
    TryToCloseDialog();
}

void DialoguePanel::TryToCloseDialog() {
    if (!NextDialog()) Closed();
}

void DialoguePanel::OnCloseIng() {
    SpokenLinePanel::OnCloseIng();
    // Both fields are emptied before anything else runs, so a callback that reopens this panel
    // cannot have its new values wiped here, and a second close stops at the null check without
    // repeating the callback.
    const DialogueSetting* row = std::exchange(dialogue, nullptr);
    const std::function<void()> run = std::exchange(callback, {});
    if (!row) return;
    DataManager::PlayerProxy->FinishDialogGuideById(CommonUtil::ToInt32(row->id));
    DataManager::Instance().SaveData();
    if (run) run();
    if (row->guideCallbackId && !row->guideCallbackId->empty())
        DataManager::PlayerProxy->PutNewGuideOngoing(CommonUtil::ToInt32(row->guideCallbackId));
}

void DialoguePanel::Clear() {
    SpokenLinePanel::Clear();
    ClearDialogs();
}

void DialoguePanel::BindFields(TemplateBinder& binder) {
    SpokenLinePanel::BindFields(binder);
    btn_next = binder.Required<eng::Button>("btn_next");
}
