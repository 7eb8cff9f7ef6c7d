/*
 * Plays a scene's lines one tap at a time. SetDialogs loads the scene and resets the index; each
 * NextDialog then either finishes the line still being typed or moves on through ShowDialog,
 * StartTyping and the Typewriter coroutine. isRolling tells which of the two a tap means:
 * ShowDialog raises it, and the end of typing, FinishDialog or ClearDialogs lowers it. typing_
 * holds the running coroutine's handle, 0 when there is none. BindFields must have filled the
 * per-slot lists first, since they are indexed by slot without a check.
 */
#include "game/story/SpokenLinePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/NpcCharacterSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/SpokenLineGrammar.h"
#include "proto/SaveData.pb.h"

float SpokenLinePanel::RestingStatus(int32_t emoji) { return -std::fabs(static_cast<float>(emoji)); }

TalkerInfo SpokenLinePanel::MakeTalker(int32_t id) {
    TalkerInfo talker{id, {}, {}};
    const NpcCharacterSetting* row = DataManager::ReturnSettingByid<NpcCharacterSetting>(id);
    // The role's name comes from the save, not from its character row, and stays empty while no
    // save is loaded.
    if (id == CommonUtil::ToInt32(NPCType::Role)) {
        if (const ProtoBuf::SaveData* save = DataManager::Instance().saveData()) talker.name = save->rolemodel().role().name();
    } else if (row) {
        talker.name = row->name.value_or("");
    }
    if (row && row->emojiIconList && !row->emojiIconList->empty())
        for (const std::string_view name : GrammarText::Split(*row->emojiIconList, '|')) talker.emojiIconsList.emplace_back(name);
    return talker;
}

void SpokenLinePanel::SetDialogs(std::vector<DialogInfo> lines, std::string_view sceneName) {
    allDialogsList.clear();
    allTalkersList.clear();
    curDialogIndex = -1;
    for (DialogInfo& line : lines) {
        // Checked before the line is stored, because ShowDialog and FinishDialog index the slot
        // lists with talkerIndex directly.
        if (line.talkerIndex < 0 || line.talkerIndex >= SlotCount) {
            eng::Log::Error("{}的台词位置{}不存在，已跳过：{}", sceneName, line.talkerIndex, line._dialogContent);
            continue;
        }
        const auto known = [&line](const TalkerInfo& talker) { return talker.id == line.iconId; };
        if (std::none_of(allTalkersList.begin(), allTalkersList.end(), known)) allTalkersList.push_back(MakeTalker(line.iconId));
        allDialogsList.push_back(std::move(line));
    }
}

bool SpokenLinePanel::NextDialog() {
    if (isRolling) {
        FinishDialog();
        return true;
    }
    // The size is made signed before 1 is taken off: an empty scene gives -1, so index -1 already
    // counts as over, where an unsigned size would wrap round.
    if (curDialogIndex >= static_cast<int>(allDialogsList.size()) - 1) return false;
    ++curDialogIndex;
    ShowDialog();
    return true;
}

const DialogInfo* SpokenLinePanel::CurrentDialog() const {
    if (curDialogIndex < 0 || curDialogIndex >= static_cast<int>(allDialogsList.size())) return nullptr;
    return &allDialogsList[static_cast<size_t>(curDialogIndex)];
}

void SpokenLinePanel::ShowDialog() {
    const DialogInfo* line = CurrentDialog();
    if (!line) return;
    const int slot = line->talkerIndex;
    talkContentList[static_cast<size_t>(slot)]->SetText("");
    HideTalkers();
    ShowTalker(slot, line->iconId);
    isRolling = true;
    StartTyping(slot, SpokenLineGrammar::ReplacePlaceholders(line->_dialogContent), static_cast<float>(line->emojiIconIndex),
                RestingStatus(line->emojiIconIndex), [this] { isRolling = false; });
}

void SpokenLinePanel::ShowTalker(int slot, int32_t npcId) {
    const size_t at = static_cast<size_t>(slot);
    NpcProxy* npc = DataManager::WorldProxy ? DataManager::WorldProxy->GetNpc(static_cast<NPCType>(npcId)) : nullptr;
    if (npc) {
        allTalkerAnimatorList[at]->SetController(npc->animatorController());
        // A character without a plate leaves the slot's former sprite in place.
        if (const auto& plate = npc->img_name()) {
            allTalkerNameList[at]->SetSprite(*plate);
            allTalkerNameList[at]->SetNativeSize();
        }
    } else {
        eng::Log::Error("找不到说话的角色{}", npcId);
    }
    allTalkerObjList[at]->SetActive(true);
}

void SpokenLinePanel::HideTalkers() {
    for (eng::Node* talker : allTalkerObjList) talker->SetActive(false);
}

void SpokenLinePanel::SetStatus(int slot, float status) { allTalkerAnimatorList[static_cast<size_t>(slot)]->SetFloat("status", status); }

// The running text is stopped first, so two coroutines do not write into the bubbles at once.
void SpokenLinePanel::StartTyping(int slot, std::string text, float typingStatus, float endStatus, std::function<void()> done) {
    StopTyping();
    talkContentList[static_cast<size_t>(slot)]->SetText("");
    SetStatus(slot, typingStatus);
    typing_ = StartRoutine(Typewriter(slot, std::move(text), endStatus, std::move(done)));
}

// Text and callback are taken by value, so the coroutine's own frame keeps them alive across each
// wait.
eng::Routine SpokenLinePanel::Typewriter(int slot, std::string text, float endStatus, std::function<void()> done) {
    eng::Text* shown = talkContentList[static_cast<size_t>(slot)];
    for (size_t end = 0; end < text.size();) {
        eng::Utf8::Next(text, end);
        shown->SetText(text.substr(0, std::min(end, text.size())));
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(allTalkerContentList[static_cast<size_t>(slot)]);
        co_await eng::WaitSeconds{speed};
    }
    // Cleared before the callback runs, so a callback that starts another text neither stops this
    // coroutine nor has its new handle wiped.
    typing_ = 0;
    SetStatus(slot, endStatus);
    if (done) done();
}

void SpokenLinePanel::StopTyping() {
    if (typing_ != 0) StopRoutine(std::exchange(typing_, 0));
}

// The stopped coroutine does not reach its callback, so isRolling is lowered here. The
// placeholders are replaced again because the stored line keeps its raw text.
void SpokenLinePanel::FinishDialog() {
    isRolling = false;
    StopTyping();
    const DialogInfo* line = CurrentDialog();
    if (!line) return;
    const size_t slot = static_cast<size_t>(line->talkerIndex);
    talkContentList[slot]->SetText(SpokenLineGrammar::ReplacePlaceholders(line->_dialogContent));
    SetStatus(line->talkerIndex, RestingStatus(line->emojiIconIndex));
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(allTalkerContentList[slot]);
}

void SpokenLinePanel::ClearDialogs() {
    isRolling = false;
    StopTyping();
    if (const DialogInfo* line = CurrentDialog()) talkContentList[static_cast<size_t>(line->talkerIndex)]->SetText("");
    HideTalkers();
}

void SpokenLinePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    // Emptied before filling, so that after a second binding the position in each list is still
    // the slot number.
    allTalkerObjList.clear();
    allTalkerAnimatorList.clear();
    allTalkerNameList.clear();
    allTalkerContentList.clear();
    talkContentList.clear();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string index = std::to_string(slot);
        allTalkerObjList.push_back(binder.RequiredNode("talker_" + index));
        allTalkerAnimatorList.push_back(binder.Required<eng::Animator>("figure_" + index));
        allTalkerNameList.push_back(binder.Required<eng::Image>("img_name_" + index));
        allTalkerContentList.push_back(binder.RequiredNode("talkContent_" + index));
        talkContentList.push_back(binder.Required<eng::Text>("txt_talk_" + index));
    }
}
