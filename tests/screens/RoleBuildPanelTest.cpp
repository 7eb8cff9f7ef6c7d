// The run set-up's job and talent pages opened from the shipped template over the shipped
// tables and a new save (job 1001 open, 1002 to 1005 locked): the carousel, the unlocks, the
// offer and its re-rolls, the two-and-two choice and the start of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/ScreenFixture.h"
#include "game/data/setting/TalentSetting.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/data/SDKManager.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/home/RoleBuildPanel.h"
#include "game/home/TalentSelectSingle.h"
#include "game/story/ComicPanel.h"
#include "tests/screens/RunSetUpFixture.h"

namespace {

// Drives the run set-up from the job carousel to the talent page and on to the start, and compares
// the panel with the player's record, the save and the notices. Going on from an open job shows
// the talent page, where an offer is rolled into the record unless one is already there; leaving
// keeps that offer, and starting the run empties it. Unlocks and re-rolls pass through a confirm
// dialog, whose confirm button pays with fate and whose cancel button takes the video instead.
class RoleBuildPanelTest : public RunSetUpFixture {
protected:
    RoleBuildPanel* Open(int32_t mode = 0) {
        return manager.OpenPanel<RoleBuildPanel>(Layer(PanelType::MainPanel), true, RoleBuildPanel::MakeArgs(mode));
    }
    // The talent page of job 1001, the first of the carousel.
    RoleBuildPanel* OpenTalents(int32_t mode = 0) {
        RoleBuildPanel* panel = Open(mode);
        // This works because job 1001 is open in a new save; on a locked job the click would stay
        // on the job page. A panel that failed to open is returned as null for the test's own
        // assertion.
        if (panel) panel->btn_next->Click();
        return panel;
    }
    // A card object that is under the row but not open is left out, so it is not counted as part
    // of the offer.
    static std::vector<TalentSelectSingle*> Cards(eng::Node* row) {
        std::vector<TalentSelectSingle*> cards;
        for (TalentSelectSingle* card : row->GetComponentsInChildren<TalentSelectSingle>())
            if (card->IsOpen()) cards.push_back(card);
        return cards;
    }
    static std::vector<int32_t> Ids(const std::vector<TalentSelectSingle*>& cards) {
        std::vector<int32_t> ids;
        for (const TalentSelectSingle* card : cards) ids.push_back(card->talent.talentid());
        return ids;
    }
    // Read from the player's record, not from the cards, so a test can compare the two. The order
    // is that of the record: the good talents, then the bad.
    std::vector<int32_t> OfferIds() {
        std::vector<int32_t> ids;
        for (const ProtoBuf::TalentData& talent : Player().randomtalentlist()) ids.push_back(talent.talentid());
        return ids;
    }
    // A job without a record counts as open, which is also how the panel treats it.
    bool JobLocked(int32_t jobId) {
        for (const ProtoBuf::JobData& job : Player().fatedata().joblist())
            if (job.jobid() == jobId) return job.islock();
        return false;
    }
    // Raises the reward event directly, without a video. For an unlock, the extra is the job's
    // place in the carousel counted from 0, as text: "3" is job 1004.
    static void Reward(ADRewardType type, std::optional<std::string> extra) {
        EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(type, std::move(extra)));
    }
    // Null when no dialog is open, and looked up anew at each call, so a test holds no pointer to
    // an earlier dialog.
    ADConfirmPanel* Dialog() { return dynamic_cast<ADConfirmPanel*>(manager.OpenedPanel(PoolType::ADConfirmPanel)); }
    void SetFate(float fate) { Player().set_fatecount(fate); }
};

}  // namespace

TEST_F(RoleBuildPanelTest, TheCarouselWrapsRoundAndShowsEachJobsLock) {
    RoleBuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<int32_t> ids;
    for (const BuildJobClass& job : panel->buildJobList) ids.push_back(job.jobId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(panel->jobIndex, 0);
    EXPECT_FALSE(panel->obj_lock->ActiveSelf());
    EXPECT_EQ(panel->txt_unlockCost->GetText(), "100命运之砂");

    // From place 0 a step back wraps to place 4, and the forward click on the next job's picture
    // wraps from 4 to 0 again.
    panel->btn_lastJob->Click();
    EXPECT_EQ(panel->jobIndex, 4) << "back from the first job is the last";
    EXPECT_EQ(panel->txt_jobName->GetText(), "催眠师");
    EXPECT_TRUE(panel->obj_lock->ActiveSelf());
    panel->btn_nextJobImg->Click();
    EXPECT_EQ(panel->jobIndex, 0);
    // Every job's texts fit; a job the player has no record of counts as open.
    Player().mutable_fatedata()->mutable_joblist()->RemoveLast();
    // Five steps visit each job once and end where they began. With the record of job 1005
    // removed, places 0 and 4 are open and 1 to 3 are locked.
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(panel->buildJobList[static_cast<size_t>(panel->jobIndex)].jobId);
        EXPECT_EQ(panel->txt_jobDes->GetText(), panel->buildJobList[static_cast<size_t>(panel->jobIndex)].jobDes);
        EXPECT_EQ(panel->isLock, panel->jobIndex != 0 && panel->jobIndex != 4);
        EXPECT_EQ(panel->obj_lock->ActiveSelf(), panel->isLock);
        screentest::ExpectTextsFit(panel->GetNode());
        panel->btn_nextJob->Click();
    }
    EXPECT_EQ(panel->jobIndex, 0);
}

TEST_F(RoleBuildPanelTest, AJobIsUnlockedForFateOnlyWhenTheFateSuffices) {
    RoleBuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->btn_nextJob->Click();
    // 150 pays for one unlock at 100 and leaves 50, which is too little for the next job.
    SetFate(150);
    panel->btn_unlock->Click();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->txt_content->GetText(), "是否消耗100点命运之砂解锁新职业？");
    Dialog()->btn_confirm->Click();
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 50);
    EXPECT_FALSE(JobLocked(1002));
    EXPECT_FALSE(panel->obj_lock->ActiveSelf());

    panel->btn_nextJob->Click();
    panel->btn_unlock->Click();
    // The dialog opens even when the fate does not suffice; the amount is checked on confirming,
    // and neither the fate nor the lock changes.
    Dialog()->btn_confirm->Click();
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 50) << "too little fate does nothing";
    EXPECT_TRUE(JobLocked(1003));
    EXPECT_TRUE(panel->obj_lock->ActiveSelf());
    ASSERT_TRUE(Data().FlushSaveData());
    Restart();
    EXPECT_FALSE(JobLocked(1002)) << "the unlock is saved";
}

TEST_F(RoleBuildPanelTest, AVideoUnlocksTheJobShownWhenItWasAskedForWhileThePanelIsOpen) {
    GrantVideosAtOnce();
    // Enough fate to pay for the unlock, so an unchanged 500 afterwards shows that the video's way
    // charges nothing.
    SetFate(500);
    RoleBuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Counted while the panel is open, so that closing it must lower the number, here by two.
    const size_t before = EventCenter::ListenerCount(EventDef::AdReward);
    // Two steps lead to place 2, job 1003, which is the job the video is then asked for.
    panel->btn_nextJob->Click();
    panel->btn_nextJob->Click();
    panel->btn_unlock->Click();
    Dialog()->btn_cancel->Click();  // the video instead of the fate
    EXPECT_FALSE(JobLocked(1003));
    EXPECT_FALSE(panel->obj_lock->ActiveSelf());
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 500);
    // The extra names place 3, a locked job, so the reward's type is the one thing that keeps job
    // 1004 locked.
    Reward(ADRewardType::GetFate, "3");
    EXPECT_TRUE(JobLocked(1004)) << "another reward type unlocks nothing";
    Reward(ADRewardType::UnlockNewJob, "9");  // no such carousel place: nothing
    Reward(ADRewardType::UnlockNewJob, std::nullopt);
    EXPECT_TRUE(JobLocked(1002)) << "a reward without its place unlocks the first job only, which is open";
    panel->btn_closed->Click();
    EXPECT_EQ(EventCenter::ListenerCount(EventDef::AdReward), before - 2);
    // Place 3 is valid and still locked; a listener left behind by the closed panel would unlock
    // it here.
    Reward(ADRewardType::UnlockNewJob, "3");
    EXPECT_TRUE(JobLocked(1004)) << "a closed panel hears no reward";
}

TEST_F(RoleBuildPanelTest, ALockedJobDoesNotGoOnToTheTalents) {
    RoleBuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->btn_nextJob->Click();
    panel->btn_next->Click();
    EXPECT_EQ(Notices(), std::vector<std::string>{"该职业尚未解锁！"});
    EXPECT_FALSE(panel->isTalentPage);
    EXPECT_TRUE(panel->jobContent->ActiveSelf());
    // The offer is rolled on entering the talent page, so a refused step must leave the record
    // empty.
    EXPECT_TRUE(Player().randomtalentlist().empty());
}

TEST_F(RoleBuildPanelTest, AnOfferHoldsFourGoodAndFourBadAndNoBadOneAChosenGoodOneExcludes) {
    // Maps a talent to the one it excludes, for the rows that name one. The loop below looks up
    // the good cards in it and expects the excluded id to be missing from the bad ones.
    std::map<int32_t, int32_t> excluded;
    for (const TalentSetting& row : Data().talentList)
        if (!row.confictId.value_or("").empty()) excluded[CommonUtil::ToInt32(row.id)] = CommonUtil::ToInt32(row.confictId);
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->talentContent->ActiveSelf());
    EXPECT_FALSE(panel->jobContent->ActiveSelf());
    EXPECT_FALSE(panel->btn_next->Interactable());
    // Forty fixed seeds give forty repeatable offers, and the trace names the seed of one that
    // breaks a rule.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GameRandom::SetSeed(seed);
        panel->TalentRandom();
        const std::vector<int32_t> good = Ids(Cards(panel->goodTalentContent));
        const std::vector<int32_t> bad = Ids(Cards(panel->badTalentContent));
        ASSERT_EQ(good.size(), 4u);
        ASSERT_EQ(bad.size(), 4u);
        std::vector<int32_t> both = good;
        // Good before bad, since that is the order in which the offer is saved.
        both.insert(both.end(), bad.begin(), bad.end());
        EXPECT_EQ(both, OfferIds()) << "the cards show the saved offer";
        // A set drops duplicates, so a size of 8 means that no talent was offered twice.
        EXPECT_EQ(std::set<int32_t>(both.begin(), both.end()).size(), 8u);
        for (const TalentSelectSingle* card : Cards(panel->goodTalentContent)) EXPECT_EQ(card->talent.talenttype(), 1);
        for (int32_t id : good) {
            if (!excluded.contains(id)) continue;
            EXPECT_EQ(std::count(bad.begin(), bad.end(), excluded[id]), 0) << id;
        }
    }
}

TEST_F(RoleBuildPanelTest, TwoGoodAndTwoBadEnableTheStartAndAThirdOfAKindIsRefused) {
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    const std::vector<TalentSelectSingle*> good = Cards(panel->goodTalentContent);
    const std::vector<TalentSelectSingle*> bad = Cards(panel->badTalentContent);
    ASSERT_EQ(good.size(), 4u);
    ASSERT_EQ(bad.size(), 4u);
    struct Step {
        TalentSelectSingle* card;
        bool marked;
        bool startEnabled;
    };
    // The fourth click is a third good card and is refused. The fifth makes two and two, and the
    // start is enabled. The sixth, a third bad card, is refused and leaves the start enabled. The
    // seventh takes bad[0] back, which disables the start, and the eighth fills the free place
    // with bad[2].
    const std::vector<Step> steps = {
        {good[0], true, false}, {bad[0], true, false},  {good[1], true, false}, {good[2], false, false},
        {bad[1], true, true},   {bad[2], false, true},  {bad[0], false, false}, {bad[2], true, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].card->btn_select->Click();
        EXPECT_EQ(steps[i].card->IsSelected(), steps[i].marked);
        EXPECT_EQ(panel->btn_next->Interactable(), steps[i].startEnabled);
    }
    EXPECT_EQ(Notices(), (std::vector<std::string>{"好天赋最多选择2项！", "坏天赋最多选择2项！"}));
    EXPECT_EQ(panel->selectedGoodTalentList, (std::vector<int32_t>{good[0]->talent.talentid(), good[1]->talent.talentid()}));
    // The lists keep the order of the clicks: bad[0] left the front when it was taken back, so
    // bad[1] now comes first and bad[2] was added behind it.
    EXPECT_EQ(panel->selectedBadTalentList, (std::vector<int32_t>{bad[1]->talent.talentid(), bad[2]->talent.talentid()}));
    // Called directly, because the cards of an offer are good or bad and cannot produce a third
    // type by a click.
    ProtoBuf::TalentData other;
    other.set_talentid(2001);
    other.set_talenttype(5);
    EXPECT_FALSE(panel->TalentSelected(other)) << "a talent of another type is never chosen";

    // A free re-roll by video empties the choice and disables the start again.
    GrantVideosAtOnce();
    const std::vector<int32_t> before = OfferIds();
    const float fate = DataManager::PlayerProxy->FateCount();
    panel->btn_random->Click();
    Dialog()->btn_cancel->Click();
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), fate);
    // The price starts at 1 and rises with paid re-rolls, so it must still be 1 after one by
    // video.
    EXPECT_EQ(Save().worldmodel().talentneedfatecount(), 1) << "a video re-roll leaves the price as it was";
    EXPECT_NE(OfferIds(), before);
    EXPECT_FALSE(panel->btn_next->Interactable());
    EXPECT_TRUE(panel->selectedGoodTalentList.empty());
    EXPECT_TRUE(panel->selectedBadTalentList.empty());
    for (const TalentSelectSingle* card : Cards(panel->goodTalentContent)) EXPECT_FALSE(card->IsSelected());
}

TEST_F(RoleBuildPanelTest, PaidReRollsCostOneMoreEachAndTooLittleFateIsRefused) {
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    SetFate(6);
    // The prices 1, 2 and 3 take the fate from 6 to 5, 3 and 0, and the next re-roll costs 4.
    for (float left : {5.f, 3.f, 0.f}) {
        const std::vector<int32_t> before = OfferIds();
        panel->btn_random->Click();
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->btn_confirm->Click();
        EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), left);
        EXPECT_NE(OfferIds(), before);
    }
    EXPECT_EQ(Save().worldmodel().talentneedfatecount(), 4);
    const std::vector<int32_t> before = OfferIds();
    panel->btn_random->Click();
    EXPECT_EQ(Dialog()->txt_content->GetText(), "是否消耗4点命运之砂进行刷新?");
    Dialog()->btn_confirm->Click();
    EXPECT_EQ(Notices(), std::vector<std::string>{"命运之砂数量不足！"});
    EXPECT_EQ(OfferIds(), before);
    // A refused re-roll changes neither the offer nor the price; raising the price here would
    // charge for something the player did not get.
    EXPECT_EQ(Save().worldmodel().talentneedfatecount(), 4);
}

TEST_F(RoleBuildPanelTest, LeavingAndComingBackShowsTheSameOfferOnTheJobPageFirst) {
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    const std::vector<int32_t> offer = OfferIds();
    // One card is chosen before leaving, so that there is a choice to lose when the panel comes
    // back.
    Cards(panel->goodTalentContent)[0]->btn_select->Click();
    panel->btn_closed->Click();
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_EQ(Requests("StartPanel").size(), 1u);
    // The start screen is handed the role record itself, so the pointers are compared and not the
    // contents.
    EXPECT_EQ(eng::Arg<ProtoBuf::RoleData*>(Requests("StartPanel")[0], 0, "test"), RoleRecordPtr());

    panel = Open();
    EXPECT_TRUE(panel->jobContent->ActiveSelf());
    EXPECT_FALSE(panel->talentContent->ActiveSelf());
    // The talent page disables this button until two and two are chosen; opening the panel again
    // has to enable it for the job page.
    EXPECT_TRUE(panel->btn_next->Interactable());
    EXPECT_EQ(panel->txt_next->GetText(), "下一步");
    EXPECT_EQ(panel->img_next->GetSprite().name, RoleBuildPanel::NextSprite);
    panel->btn_next->Click();
    EXPECT_EQ(panel->img_next->GetSprite().name, RoleBuildPanel::StartSprite);
    std::vector<int32_t> shown = Ids(Cards(panel->goodTalentContent));
    const std::vector<int32_t> bad = Ids(Cards(panel->badTalentContent));
    shown.insert(shown.end(), bad.begin(), bad.end());
    // An offer still in the record is shown again instead of a new roll, so leaving and returning
    // is not a free re-roll.
    EXPECT_EQ(shown, offer);
    EXPECT_TRUE(panel->selectedGoodTalentList.empty()) << "the choice does not stay";
    for (const TalentSelectSingle* card : Cards(panel->goodTalentContent)) EXPECT_FALSE(card->IsSelected());
}

TEST_F(RoleBuildPanelTest, StartingHandsTheJobTheGoodThenTheBadTalentsAndTheModeToTheRun) {
    // Index 2 of the job list is job 1003, opened in the record before the panel reads it.
    Player().mutable_fatedata()->mutable_joblist(2)->set_islock(false);
    RoleBuildPanel* panel = Open(3);
    ASSERT_NE(panel, nullptr);
    panel->btn_nextJob->Click();
    panel->btn_nextJob->Click();
    panel->btn_next->Click();
    const std::vector<TalentSelectSingle*> good = Cards(panel->goodTalentContent);
    const std::vector<TalentSelectSingle*> bad = Cards(panel->badTalentContent);
    // Good and bad are clicked in turns, so the expected list shows the regrouping: good[2],
    // good[1], then bad[3], bad[0], each kind in the order it was clicked.
    for (TalentSelectSingle* card : {bad[3], good[2], bad[0], good[1]}) card->btn_select->Click();
    ASSERT_TRUE(panel->btn_next->Interactable());
    panel->btn_next->Click();

    const ProtoBuf::RoleData& role = *RoleRecordPtr();
    EXPECT_EQ(std::vector<int32_t>(role.talentlist().begin(), role.talentlist().end()),
              (std::vector<int32_t>{good[2]->talent.talentid(), good[1]->talent.talentid(), bad[3]->talent.talentid(),
                                    bad[0]->talent.talentid()}));
    EXPECT_EQ(role.curjob().jobid(), 1003);
    EXPECT_EQ(role.thisgamemodel(), 3);
    EXPECT_FALSE(role.isnew());
    EXPECT_EQ(Player().lastselectmodel(), 3);
    EXPECT_TRUE(Player().randomtalentlist().empty()) << "the next set-up rolls a new offer";
    EXPECT_FALSE(panel->IsOpen());
    auto* comic = dynamic_cast<ComicPanel*>(manager.OpenedPanel(PoolType::ComicPanel));
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->GetNode()->Parent(), Layer(PanelType::HitPanel));
    // The comic is the last child of its layer, behind which no other sibling follows.
    EXPECT_EQ(comic->GetNode()->SiblingIndex(), static_cast<int>(Layer(PanelType::HitPanel)->ChildCount()) - 1);
}

TEST_F(RoleBuildPanelTest, EveryTalentsTextsFitItsCard) {
    // The whole talent table is written into the record before the panel opens. The talent page
    // then shows this list as the saved offer and does not roll its own, so each talent gets a
    // card.
    for (const TalentSetting& row : Data().talentList) {
        ProtoBuf::TalentData& talent = *Player().add_randomtalentlist();
        talent.set_talentid(CommonUtil::ToInt32(row.id));
        talent.set_talenttype(row.type.value_or("") == "1" ? 1 : 0);
    }
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Cards(panel->goodTalentContent).size() + Cards(panel->badTalentContent).size(), Data().talentList.size());
    for (TalentSelectSingle* card : Cards(panel->goodTalentContent)) {
        EXPECT_EQ(card->txt_talentName->GetText(), card->config->talentName.value_or(""));
        int marks = 0;
        // A mark's active flag adds 0 or 1, so the sum is the number of marks shown, which has to
        // equal the talent's grade.
        for (const eng::Node* mark : card->gradeList) marks += mark->ActiveSelf();
        EXPECT_EQ(marks, CommonUtil::ToInt32(card->config->grade));
        screentest::ExpectTextsFit(card->GetNode());
    }
    for (TalentSelectSingle* card : Cards(panel->badTalentContent)) screentest::ExpectTextsFit(card->GetNode());
}

// The talent page with two good and two bad chosen, kept in the build tree
// (screenshots/role_build_talents.png): the two rows of cards on the yard backdrop, the chosen
// ones framed in gold with their check, the grade stars, and the start button lit.
TEST_F(RoleBuildPanelTest, TheTalentPagePictureShowsTheRowsTheChoiceAndTheLitStart) {
    RoleBuildPanel* panel = OpenTalents();
    ASSERT_NE(panel, nullptr);
    const std::vector<TalentSelectSingle*> good = Cards(panel->goodTalentContent);
    const std::vector<TalentSelectSingle*> bad = Cards(panel->badTalentContent);
    for (TalentSelectSingle* card : {good[0], good[3], bad[1], bad[2]}) card->btn_select->Click();
    // Half a second of frames for the clicked cards and the button to reach the state that the
    // picture should show.
    engine.Step(30, 1.f / 60);
    screentest::ExpectTextsFit(panel->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "role_build_talents.png");

    // The chosen card's gold frame on its left edge, an unchosen card's frost rim there.
    const auto leftEdge = [&](TalentSelectSingle* card) {
        const auto corners = card->Transform().WorldCorners();
        // Corners 0 and 2 lie diagonally opposite each other, so the mean of their heights is the
        // middle of the left edge.
        const eng::Vec3 world{corners[0].x, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        // Two pixels to the left of the card's own edge, where the frame of a chosen card is
        // drawn.
        return Colour(pixels, {screen.x - 2, screen.y});
    };
    const auto chosen = leftEdge(good[0]);
    EXPECT_GT(chosen[0], 180);
    EXPECT_GT(chosen[0], chosen[2] + 80) << "gold";
    // good[1] is in the same row as the chosen good[0] and is sampled at the same place on its
    // edge, so the difference in red comes from the choice.
    const auto unchosen = leftEdge(good[1]);
    EXPECT_LT(unchosen[0], chosen[0] - 60);
    const auto start = Colour(pixels, screentest::ScreenPoint(panel->btn_next) + eng::Vec2{-120, 0});
    EXPECT_GT(start[0], start[2] + 80) << "the start button is lit, not ash";
}
