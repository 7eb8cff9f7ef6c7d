// The tutorial dialogues over the shipped tables and templates: each plays once by the player's
// progress, never again after a reload, with its callback and tutorial step at the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ScreenFixture.h"
#include "game/framework/CommonUtil.h"
#include "game/model/GrammarText.h"
#include "game/story/DialoguePanel.h"
#include "game/story/SpokenLineGrammar.h"
#include "tests/screens/ShippedRunFixture.h"

namespace {

// Status values of a tutorial step. A dialogue's own record uses another scale, 0 before it plays,
// 1 while it is open and 2 once it is finished, so a 2 means ongoing here and done there.
constexpr int32_t StepFinished = 1;
constexpr int32_t StepOngoing = 2;

class DialoguePanelTest : public ShippedRunFixture {
protected:
    DialoguePanel* Opened() { return dynamic_cast<DialoguePanel*>(manager.OpenedPanel(PoolType::DialoguePanel)); }
    // Every tutorial step finished, so no dialogue waits for one.
    void FinishEverySteps() {
        for (ProtoBuf::GuideData& step : *Player().mutable_guidedatalist()) step.set_status(StepFinished);
    }
    int32_t StepStatus(int32_t id) { return DataManager::PlayerProxy->GetGuideStatus(id); }
    // Each round runs 60 steps of 0.05 s, three seconds of typing, so the texts are measured on a
    // long stretch of the line before the tap. The limit of 40 taps turns a dialogue that won't
    // close into a failed check instead of an endless loop.
    void PlayToTheEnd(DialoguePanel* dialogue) {
        for (int taps = 0; dialogue->IsOpen() && taps < 40; ++taps) {
            engine.Step(60, 0.05f);
            screentest::ExpectTextsFit(dialogue->GetNode());
            dialogue->btn_next->Click();
        }
        EXPECT_FALSE(dialogue->IsOpen());
    }
};

TEST_F(DialoguePanelTest, EachDialogueIsPlayedOnceAndNeverAgainAfterAReload) {
    FinishEverySteps();
    for (int32_t id = 10001; id <= 10006; ++id) {
        SCOPED_TRACE(id);
        const DialogueSetting& row = *DataManager::ReturnSettingByid<DialogueSetting>(id);
        const int32_t step = CommonUtil::ToInt32(row.guideCallbackId);
        // FinishEverySteps has marked this step finished too. Back at 0 it is neither finished nor
        // ongoing when the dialogue starts.
        for (ProtoBuf::GuideData& entry : *Player().mutable_guidedatalist())
            if (entry.settingid() == step) entry.set_status(0);
        std::vector<std::string> trace;
        // The checks inside the callback fix the order at the close: the record goes to 2, then
        // the callback runs, then the step is set ongoing. The trace shows that it ran exactly
        // once.
        ASSERT_TRUE(manager.OpenDialogPanel(id, [&] {
            trace.push_back("callback");
            EXPECT_EQ(DataManager::PlayerProxy->GetDialogGuideStatus(id), 2) << "finished before the callback";
            EXPECT_NE(StepStatus(step), StepOngoing) << "the step starts after the callback";
        }));
        DialoguePanel* dialogue = Opened();
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->GetNode()->Parent(), manager.GetParentOfPanel(PanelType::HitPanel));
        EXPECT_EQ(DataManager::PlayerProxy->GetDialogGuideStatus(id), 1);
        EXPECT_EQ(dialogue->allDialogsList.size(), GrammarText::Split(row.content.value_or(""), '|').size());
        PlayToTheEnd(dialogue);
        EXPECT_EQ(trace, std::vector<std::string>{"callback"});
        EXPECT_EQ(StepStatus(step), StepOngoing);
        EXPECT_FALSE(manager.OpenDialogPanel(id, {})) << "finished";
        DataManager::PlayerProxy->FinishNewGuideById(step);  // the tutorial goes on, as the next dialogue waits for it
    }
    // The finished records have to be in the save before the restart. The new run then shows that
    // they belong to the player's progress, since starting over does not make a dialogue playable
    // again.
    ASSERT_TRUE(Data().FlushSaveData());
    Restart();
    Data().NewGame(1001, {}, 0);
    for (int32_t id = 10001; id <= 10006; ++id) EXPECT_FALSE(manager.OpenDialogPanel(id, {})) << id << " in a new run after a reload";
}

// The guard speaks in his slot with the placeholders filled in; a tap finishes the typed line and
// the next shows the next one, as in the plot player.
TEST_F(DialoguePanelTest, LinesAreTypedInTheirSpeakersSlotsWithThePlaceholdersFilled) {
    FinishEverySteps();
    // Index 1 is the record of 10002, as the records follow the ids from 10001 at index 0.
    Player().mutable_dialogguidedatalist(1)->set_status(0);
    ASSERT_TRUE(manager.OpenDialogPanel(10002, {}));
    DialoguePanel* dialogue = Opened();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->allTalkerObjList[1]->ActiveSelf());
    EXPECT_EQ(dialogue->allTalkerAnimatorList[1]->Controller()->Name(), "atr_102_panel");
    // No time has passed since the opening, so just the first character stands there; the tap then
    // completes the line instead of moving on.
    EXPECT_EQ(dialogue->talkContentList[1]->GetText(), "看");
    dialogue->btn_next->Click();
    EXPECT_EQ(dialogue->talkContentList[1]->GetText(), "看明白自己是什么人了？");
    // Two taps a line: one brings up the next line, the other finishes its typing. Three rounds
    // lead from the first line to the fourth, spoken from slot 0.
    for (int line = 1; line < 4; ++line) {
        dialogue->btn_next->Click();
        dialogue->btn_next->Click();
    }
    EXPECT_EQ(dialogue->allTalkerAnimatorList[0]->Controller()->Name(), "atr_-1_panel");
    EXPECT_EQ(dialogue->talkContentList[0]->GetText(), "减刑令？");
    dialogue->btn_next->Click();
    engine.Step(60, 0.05f);
    EXPECT_EQ(dialogue->talkContentList[1]->GetText(), "集齐19张就能出狱。第75天之前凑不齐……那就没有然后了。");
    ASSERT_EQ(dialogue->allTalkersList.size(), 2u);
    EXPECT_EQ(dialogue->allTalkersList[0].name, "老周");
    EXPECT_EQ(dialogue->allTalkersList[1].id, -1);
}

TEST_F(DialoguePanelTest, ADialogueWhoseStepIsUnfinishedOrWhoseRecordIsMissingStaysClosed) {
    eng::Log::Capture log;
    EXPECT_FALSE(manager.OpenDialogPanel(10002, {})) << "its step 10008 is not finished";
    // The refusal leaves the record at 0, so the dialogue does not count as played.
    EXPECT_EQ(DataManager::PlayerProxy->GetDialogGuideStatus(10002), 0);
    Player().mutable_dialogguidedatalist()->DeleteSubrange(0, 1);  // 10001's record
    EXPECT_FALSE(manager.OpenDialogPanel(10001, {}));
    EXPECT_EQ(log.Count("存档中没有对话10001的记录"), 1);
    EXPECT_EQ(Opened(), nullptr);
}

}  // namespace
