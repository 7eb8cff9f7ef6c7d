/*
 * Drives the player record through DataManager::PlayerProxy: fate, tutorial steps, dialogues,
 * achievements and followed links. Tests start from the same few records, call the proxy, then
 * read the result from the proxy or from the save data underneath. That data is shared, so a value
 * written straight into the record counts in the next call. Tutorial steps and first appearance
 * plots lie in one list, dialogues in another with status codes of their own.
 */
#include "game/model/PlayerProxy.h"

#include "engine/core/Log.h"
#include "game/framework/EventCenter.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Tutorial rows: step 10001 ends the stage 10001|10002; dialogue 10002 waits for step 10003.
// Achievements: 1001 with tiers 1|5, 1008 with the single tier 3.
class PlayerProxyTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        WriteTable("GuideSetting", R"([{"id":"10001","isEndGuideStage":"10001|10002"},{"id":"10002"},{"id":"10003"}])");
        WriteTable("DialogueSetting", R"([{"id":"10001"},{"id":"10002","lastGuide":"10003"}])");
        WriteTable("AchieveSetting", R"([{"id":"1001","count":"1|5","reward":"10|20"},{"id":"1008","count":"3","reward":"5"}])");
        Install();
        // The lists are emptied and refilled in a fixed order because a test addresses entries by
        // position: guidedatalist(2) must be the entry of step 10003.
        ProtoBuf::PlayerModel& player = *Data().saveData()->mutable_playermodel();
        player.clear_guidedatalist();
        player.clear_dialogguidedatalist();
        player.clear_achievelist();
        for (int id : {10001, 10002, 10003}) AddGuide(id, 0);
        for (int id : {10001, 10002}) {
            ProtoBuf::DialogGuideData* dialogue = player.add_dialogguidedatalist();
            dialogue->set_settingid(id);
        }
        for (int id : {1001, 1008}) player.add_achievelist()->set_settingid(id);
    }
    void AddGuide(int id, int status) {
        ProtoBuf::GuideData* step = Data().saveData()->mutable_playermodel()->add_guidedatalist();
        step->set_settingid(id);
        step->set_status(status);
    }
    static PlayerProxy& Player() { return *DataManager::PlayerProxy; }
    // Gives the live record, so a test can set progress or flags directly. The pointer is
    // dereferenced at once, so ask only for types that were given a record in SetUp.
    static ProtoBuf::AchieveData& Achieve(AchieveType type) { return *Player().ReturnAchievementInfo(type); }
};

TEST_F(PlayerProxyTest, FateNeverFallsBelowZeroAndAnEqualBalanceIsEnough) {
    int changes = 0;
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // returns.
    auto counter = EventCenter::Handler([&](const eng::Args&) { ++changes; });
    EventCenter::AddListener(EventDef::PlayerDataChange, counter);
    Player().ChangeFate(3);
    Player().ChangeFate(-5);
    // 3 - 5 is held at 0; kept as -2 it would turn the next 50 into 48 and the check for 50 would
    // fail.
    EXPECT_EQ(Player().FateCount(), 0.f);
    Player().ChangeFate(50);
    EXPECT_TRUE(Player().CheckIsFateCountEnough(50));
    Player().ChangeFate(-0.5f);
    EXPECT_FALSE(Player().CheckIsFateCountEnough(50));
    EventCenter::RemoveListener(EventDef::PlayerDataChange, counter);
    // Four changes, four events: the one cut off at 0 raises it too.
    EXPECT_EQ(changes, 4);
}

TEST_F(PlayerProxyTest, TutorialStepsAndDialoguesKeepTheirOwnStatusCodes) {
    eng::Log::Capture log;
    // Ids without a record: a step reads as finished (1) and is logged, a first appearance plot
    // reads as 0, and a dialogue reads as 1, which is not its finished code 2.
    EXPECT_EQ(Player().GetGuideStatus(99999), 1);
    EXPECT_TRUE(log.Contains("99999不在存档内,请检查逻辑是否正确"));
    EXPECT_EQ(Player().GetNPCGuideStatus(99999), 0);
    EXPECT_EQ(Player().GetDialogGuideStatus(99999), 1);

    Player().PutNewGuideOngoing(10003);
    EXPECT_TRUE(Player().IsGuide());
    Player().FinishNewGuideById(10001);  // finishes the stage 10001|10002, not 10003
    EXPECT_EQ(Player().GetGuideStatus(10001), 1);
    EXPECT_EQ(Player().GetGuideStatus(10002), 1);
    EXPECT_EQ(Player().GetGuideStatus(10003), 2);
    Player().PutNewGuideOngoing(10001);  // a finished step stays finished
    EXPECT_EQ(Player().GetGuideStatus(10001), 1);

    Player().FinishDialogGuideById(10001);
    Player().PutDialogueOngoing(10001);  // a finished dialogue stays finished
    EXPECT_EQ(Player().GetDialogGuideStatus(10001), 2);
}

TEST_F(PlayerProxyTest, NoTutorialRunsWhileOnlyTheTwoFreeStepsAreOngoing) {
    // Status 2 on step 10003 makes IsGuide true in the test above; on these two it does not.
    for (int id : {10014, 10015}) AddGuide(id, 2);
    EXPECT_FALSE(Player().IsGuide());
}

TEST_F(PlayerProxyTest, ADialogueWaitsForItsPrerequisiteStepAndShowsOnlyBeforeItStarts) {
    EXPECT_TRUE(Player().CheckDiaologue(10001));   // no prerequisite
    EXPECT_FALSE(Player().CheckDiaologue(10002));  // step 10003 not finished
    Player().FinishNewGuideById(10001);
    AddGuide(10003, 1);  // a second entry of 10003, finished: the first still blocks
    EXPECT_FALSE(Player().CheckDiaologue(10002));
    // Index 2 is the first entry of 10003; the second, added above, sits at index 3. The check
    // goes by the first match.
    Data().saveData()->mutable_playermodel()->mutable_guidedatalist(2)->set_status(1);
    EXPECT_TRUE(Player().CheckDiaologue(10002));
    Player().PutDialogueOngoing(10002);
    EXPECT_FALSE(Player().CheckDiaologue(10002));
    EXPECT_FALSE(Player().CheckDiaologue(10009));  // no record
}

TEST_F(PlayerProxyTest, AFirstAppearancePlotIsRecordedOnce) {
    Player().SetNPCGuideFinish(20001);
    Player().SetNPCGuideFinish(20001);
    EXPECT_EQ(Player().GetNPCGuideStatus(20001), 1);
    int records = 0;
    for (const ProtoBuf::GuideData& entry : Data().saveData()->playermodel().guidedatalist()) records += entry.settingid() == 20001;
    EXPECT_EQ(records, 1);
}

TEST_F(PlayerProxyTest, AchievementTiersCountRewardAndFinish) {
    std::vector<int> toasts;
    auto toast = EventCenter::Handler([&](const eng::Args& args) { toasts.push_back(eng::Arg<int32_t>(args, 0, "test")); });
    EventCenter::AddListener(EventDef::AchievementComplete, toast);
    const AchieveType first = static_cast<AchieveType>(1001);

    Player().GetAchievement(first, false);
    EXPECT_EQ(Achieve(first).count(), 1);
    // Count 1 meets the first target 1, so the status becomes -1: a reward waits to be collected.
    EXPECT_EQ(Achieve(first).status(), -1);
    EXPECT_TRUE(Player().IsAchievementNoGet());

    // progress holds the number of tiers paid and must be raised before AchievementRwardGet, which
    // judges the next tier by it.
    Achieve(first).set_progress(1);  // the screen paid tier 0
    Player().AchievementRwardGet(first);
    EXPECT_EQ(Achieve(first).status(), 0);  // 1 < 5
    EXPECT_FALSE(Player().IsAchievementNoGet());

    Achieve(first).set_progress(2);
    Player().AchievementRwardGet(first);
    // With progress 2 both tiers are paid: the status becomes 1 and the count is lifted from 1 to
    // the last target 5.
    EXPECT_EQ(Achieve(first).status(), 1);
    EXPECT_EQ(Achieve(first).progress(), 2);
    EXPECT_EQ(Achieve(first).count(), 5);
    Player().GetAchievement(first, false);  // every tier done: nothing counts
    EXPECT_EQ(Achieve(first).count(), 5);
    EventCenter::RemoveListener(EventDef::AchievementComplete, toast);
    EXPECT_EQ(toasts, (std::vector<int>{1001}));
}

TEST_F(PlayerProxyTest, AnAchievementCountedAsOncePerRunCountsOnceUntilTheRunFlagClears) {
    const AchieveType beaten = static_cast<AchieveType>(1008);
    Player().GetAchievement(beaten, true);
    Player().GetAchievement(beaten, true);
    EXPECT_EQ(Achieve(beaten).count(), 1);
    Achieve(beaten).set_thisgamecomplete(false);  // a new run
    Player().GetAchievement(beaten, true);
    EXPECT_EQ(Achieve(beaten).count(), 2);
    Achieve(beaten).set_thisgamecomplete(false);
    // From count 2 the first call reaches the target 3; the other three add nothing, where plain
    // counting would give 6.
    for (int i = 0; i < 4; ++i) Player().GetAchievement(beaten, false);
    EXPECT_EQ(Achieve(beaten).count(), 3);  // the last tier stops at its target
    EXPECT_EQ(Achieve(beaten).status(), -1);
}

TEST_F(PlayerProxyTest, AFollowedLinkMovesItsGameAndDeletesItsPictures) {
    ProtoBuf::PlayerModel& player = *Data().saveData()->mutable_playermodel();
    for (int id : {7, 8, 7}) player.add_sharegametaptapid(id);
    for (const char* name : {"7_icon.png", "7_main.png"}) std::ofstream(dir / name) << "png";
    Player().CompleteShareGame(7);
    // One call removes one entry, the first 7; the later 7 stays in its place behind 8.
    EXPECT_EQ(Player().CurShareGameId(), (std::vector<int32_t>{8, 7}));
    ASSERT_EQ(player.alreadysharegameid_size(), 1);
    EXPECT_EQ(player.alreadysharegameid(0), 7);
    EXPECT_FALSE(std::filesystem::exists(dir / "7_icon.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "7_main.png"));
}

}  // namespace
