// The little mouse's reward ladder over the shipped run, reached by the home screen's ladder
// button: the old track's rung collected once or after a video three times, the graded track's
// gifts taken one by one or all at once, the video that unlocks the video column, what reaches
// the save file, and a picture of the graded track.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/SDKManager.h"
#include "game/framework/GameSettings.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/model/ItemProxy.h"
#include "game/model/MouseLadder.h"
#include "game/story/DrawCardPanel.h"
#include "game/story/MousePanel.h"
#include "game/story/MouseSingleView.h"
#include "tests/screens/HomeScreenFixture.h"
#include "tests/screens/RoleRecordReads.h"

namespace {

class MousePanelTest : public HomeScreenFixture {
protected:
    // The ladder tables and the settings are static and outlive a test, so both tables are emptied
    // and the settings loaded again; otherwise the next test would inherit this one's rungs and
    // its granted videos.
    void TearDown() override {
        SettingConstant::DrawCardCountDic.Clear();
        SettingConstant::NewMousePanelDic.Clear();
        GameSettings::Load((dir.Path() / "defaults.json").string());
        HomeScreenFixture::TearDown();
    }

    // A new run over these ladders (the graded one's gifts drawn as the run starts).
    void NewRun(OrderedMap<int32_t, std::string> oldTrack, OrderedMap<int32_t, std::string> graded) {
        SettingConstant::DrawCardCountDic = std::move(oldTrack);
        SettingConstant::NewMousePanelDic = std::move(graded);
        // Has to come after both tables are set, because starting the run draws the graded gifts
        // from them.
        Data().NewGame(1001, {}, 0);
        FinishTutorial();
    }
    // Advertising switched off: every video is granted as it is asked for.
    void GrantVideosAtOnce() {
        const std::string path = (dir.Path() / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded on the next line.
        std::ofstream(path) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(path);
    }
    // The ladder opened by its button on the home screen.
    MousePanel* OpenByTap() {
        // Uses the home screen that is already open and opens one only when there is none, so a
        // test can call this again after closing the ladder.
        ScorePanel* home = Home() ? Home() : Open();
        if (!home) return nullptr;
        home->btn_toMousePanel->Click();
        // Half a second of frames for the ladder to open.
        engine.Step(30, 1.f / 60);
        // Gives null when no ladder is open, so callers assert the result before they read it.
        return dynamic_cast<MousePanel*>(manager.OpenedPanel(PoolType::MousePanel));
    }
    // Null once the popup has closed, which is what ends the loop in ReadPopup.
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Shows every event of the open popup (each pays as it shows) and closes it.
    void ReadPopup() {
        while (EventHappenPanel* popup = Popup()) popup->btn_next->Click();
    }
    static int32_t InBag(int32_t id) { return screentest::InBag(RoleRecord(), id); }
    static std::string ItemName(int32_t id) { return DataManager::DymanicProxy->Item(id)->config->itemName.value_or(""); }
    static float Fate() { return DataManager::PlayerProxy->FateCount(); }
    // Two overloads, so a check can name a widget or a bare node; both read the node's own active
    // flag.
    static bool Shown(const eng::Component* widget) { return widget->GetNode()->ActiveSelf(); }
    static bool Shown(const eng::Node* node) { return node->ActiveSelf(); }
};

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

// Follows the old track from an unreached rung to its end, reopening the ladder each time, because
// collecting closes it.
TEST_F(MousePanelTest, TheOldTrackShowsItsRungUntilReachedAndTheVideoCollectsItThreeTimes) {
    // "30:SR&2" is a rung at 30 draws that gives two copies of one SR card, and "-1" marks the
    // end. The graded table stays empty, which leaves the old track to be shown.
    NewRun({{0, "30:SR&2"}, {1, "50:R&2"}, {2, "-1"}}, {});
    RoleRecord().set_totaldrawcardtime(25);
    MousePanel* ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(Shown(ladder->oldRewardContent));
    EXPECT_FALSE(Shown(ladder->newRewardContent));
    EXPECT_EQ(ladder->txt_progress->GetText(), "抽卡次数25/30");
    EXPECT_FALSE(Shown(ladder->buttonContent)) << "not reached: no buttons";
    // The card's id is kept in the run's record, so reopening the ladder shows the same card and
    // does not draw another.
    const int32_t sr = RoleRecord().curmousesrcardid();
    EXPECT_TRUE(Contains(SettingConstant::SRList, sr)) << "the rung's SR card is drawn for the run";
    EXPECT_EQ(ladder->curItemId, sr);
    EXPECT_EQ(ladder->face.txt_name->GetText(), ItemName(sr));
    EXPECT_EQ(ladder->txt_cardCount->GetText(), "x2");
    EXPECT_TRUE(Shown(ladder->cardContent));
    EXPECT_FALSE(Shown(ladder->fateCoutent));
    // Puts the shipped cards 101 to 115 on the face one after another to test the longest texts.
    // This changes the widget and not the rung, and the ladder is reopened before the face is read
    // again.
    for (int32_t item = 101; item <= 115; ++item) {
        ladder->face.Fill(*DataManager::DymanicProxy->Item(item));
        screentest::ExpectTextsFit(ladder->GetNode());
    }
    ladder->btn_oldCloseBtn->Click();
    EXPECT_FALSE(ladder->IsOpen());

    RoleRecord().set_totaldrawcardtime(30);
    ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->curItemId, sr) << "the drawn card stays until it is collected";
    ASSERT_TRUE(Shown(ladder->buttonContent));
    const int32_t before = InBag(sr);
    // Switched on only now, so that the click on the next line is answered within the click and
    // the checks need no steps between.
    GrantVideosAtOnce();
    ladder->btn_oldADget->Click();
    EXPECT_FALSE(ladder->IsOpen()) << "collecting closes the ladder";
    // Two copies times three. The popup's first event pays as it shows, so the cards are in the
    // bag before the popup is read.
    EXPECT_EQ(InBag(sr), before + 6) << "the video triples the rung";
    ReadPopup();
    EXPECT_EQ(RoleRecord().curmousepanelstatus(), 1);
    const int32_t r = RoleRecord().curmousercardid();
    EXPECT_TRUE(Contains(SettingConstant::RList, r)) << "the next rung's R card is drawn as it is reached";
    // The save file is read one frame after the change, so the new rung has to be written by then.
    engine.Step();
    EXPECT_EQ(screentest::RoleOnDisk(SavePath()).curmousepanelstatus(), 1);

    // The once-collected rung 1, then the end of the ladder.
    RoleRecord().set_totaldrawcardtime(50);
    ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    ladder->btn_oldGet->Click();
    ReadPopup();
    // The plain button gives the rung's two copies once, with no tripling.
    EXPECT_EQ(InBag(r), 2);
    EXPECT_EQ(RoleRecord().curmousepanelstatus(), 2);
    // Status 2 points at the "-1" entry: the ladder still opens, but with the closing text in
    // place of a rung.
    ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->txt_progress->GetText(), "本局游戏奖励已全部领完");
    for (eng::Node* group : {ladder->buttonContent, ladder->cardContent, ladder->fateCoutent}) EXPECT_FALSE(Shown(group));
}

TEST_F(MousePanelTest, AGradedGiftIsTakenByTapAndTheVideoGiftOnlyOnceTheColumnIsUnlocked) {
    // Left of the bar is the normal gift, right of it the video column's gift: at 20 draws the
    // first grade gives 5 fate, and one SSR card once the column is unlocked.
    NewRun({}, {{0, "20:Fate&5|SSR&1"}, {1, "30:R&1|SR&1"}, {2, "40:B&2|Fate&3"}, {3, "-1"}});
    // Ten draws now and ten from the draw screen make 20, exactly the first grade's threshold.
    RoleRecord().set_totaldrawcardtime(10);
    ASSERT_NE(Open(), nullptr);
    // Ten cards drawn: the draw screen's close readies the first grade's gifts.
    DrawCardPanel* draw = manager.OpenPanel<DrawCardPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, DrawCardPanel::MakeArgs(10));
    ASSERT_NE(draw, nullptr);
    // Five seconds of frames for the draw to play before its control button is clicked.
    engine.Step(300, 1.f / 60);
    draw->btn_control->Click();
    ReadPopup();
    ASSERT_EQ(RoleRecord().totaldrawcardtime(), 20);
    EXPECT_EQ(RoleRecord().curmousepanelinfolist(0).normalgiftstatus(), MouseLadder::Reached);
    // Read before the gift is taken, so the check below measures the gift alone.
    const float fate = Fate();
    MousePanel* ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(Shown(ladder->newRewardContent));
    EXPECT_FALSE(Shown(ladder->oldRewardContent));
    EXPECT_TRUE(Shown(ladder->obj_newADWatch));
    // With one grade reached the ladder shows the next one, 2. The bar runs from zero and not from
    // the last threshold: 20 of 30 fills two thirds.
    EXPECT_EQ(ladder->txt_progressGrade->GetText(), "2");
    EXPECT_EQ(ladder->txt_newProgress->GetText(), "抽卡次数20抽/30抽");
    EXPECT_NEAR(ladder->img_newProgressFill->FillAmount(), 20.f / 30, 1e-4);
    // Three rows for four table entries: the "-1" entry gets no row.
    ASSERT_EQ(ladder->mouseSingleList.size(), 3u);
    // These references are read again after gifts are taken and the column is unlocked, so the
    // rows have to be updated in place while the ladder stays open.
    const MouseSingleView& reached = *ladder->mouseSingleList[0];
    const MouseSingleView& waiting = *ladder->mouseSingleList[1];
    EXPECT_EQ(reached.txt_grade->GetText(), "1");
    EXPECT_TRUE(Shown(reached.normalColumn.fate)) << "fate shows its own group";
    EXPECT_FALSE(Shown(reached.normalColumn.card));
    EXPECT_EQ(reached.normalColumn.txt_fateCount->GetText(), "x5");
    EXPECT_EQ(reached.adColumn.face.txt_name->GetText(), ItemName(101));
    EXPECT_TRUE(Shown(reached.img_adIslock));
    EXPECT_TRUE(Shown(reached.normalColumn.btn_gift));
    EXPECT_FALSE(Shown(reached.adColumn.btn_gift)) << "the video column is locked";
    EXPECT_FALSE(Shown(reached.normalColumn.img_mask));
    EXPECT_FLOAT_EQ(reached.normalColumn.fate->Alpha(), 1.f);
    EXPECT_TRUE(Shown(waiting.normalColumn.img_mask)) << "a grade not reached is masked";
    // The gift of a grade not reached is still drawn, but faded as well as masked.
    EXPECT_FLOAT_EQ(waiting.normalColumn.card->Alpha(), MouseSingleView::LockedAlpha);
    EXPECT_FALSE(Shown(waiting.normalColumn.btn_gift));

    // Pays through the popup like the old track, but the ladder stays open and the row turns to
    // its taken mark.
    reached.normalColumn.btn_gift->Click();
    ReadPopup();
    EXPECT_FLOAT_EQ(Fate(), fate + 5);
    EXPECT_EQ(RoleRecord().curmousepanelinfolist(0).normalgiftstatus(), MouseLadder::Taken);
    EXPECT_FALSE(Shown(reached.normalColumn.btn_gift));
    EXPECT_TRUE(Shown(reached.normalColumn.img_isGet));
    engine.Step();
    EXPECT_EQ(screentest::RoleOnDisk(SavePath()).curmousepanelinfolist(0).normalgiftstatus(), MouseLadder::Taken);

    // Sent before videos are granted, while the column is still locked, so the check can tell the
    // ladder's own reward type from another one.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    EXPECT_FALSE(RoleRecord().isgetmouseplaycard()) << "another video's reward unlocks nothing";
    GrantVideosAtOnce();
    ladder->btn_newADWatch->Click();
    EXPECT_TRUE(RoleRecord().isgetmouseplaycard());
    EXPECT_FALSE(Shown(ladder->obj_newADWatch));
    EXPECT_FALSE(Shown(reached.img_adIslock));
    // Unlocking makes the video gift of a grade already reached ready at once; the unreached grade
    // below still offers none.
    ASSERT_TRUE(Shown(reached.adColumn.btn_gift));
    EXPECT_FALSE(Shown(waiting.adColumn.btn_gift));
    const int32_t ssr = InBag(101);
    reached.adColumn.btn_gift->Click();
    ReadPopup();
    EXPECT_EQ(InBag(101), ssr + 1);
    EXPECT_TRUE(Shown(reached.adColumn.img_isGet));
    engine.Step();
    const ProtoBuf::RoleData saved = screentest::RoleOnDisk(SavePath());
    EXPECT_TRUE(saved.isgetmouseplaycard());
    EXPECT_EQ(saved.curmousepanelinfolist(0).adgiftstatus(), MouseLadder::Taken);
}

// Starts with all gifts ready and none taken, so a single press has to gather both columns of the
// three grades.
TEST_F(MousePanelTest, TakingEverythingMergesTheGiftsAndTheTopGradeShowsAFullBar) {
    NewRun({}, {{0, "10:R&1|R&1"}, {1, "20:R&2|Fate&1"}, {2, "30:R&3|Fate&2"}, {3, "-1"}});
    // Overwrites the drawn cards with known ids, as a random draw could not be checked against a
    // fixed string. The first video gift gets a different id to show that unlike cards stay apart.
    for (ProtoBuf::MouseRewardInfoData& grade : *RoleRecord().mutable_curmousepanelinfolist()) grade.set_normalitem(103);
    RoleRecord().mutable_curmousepanelinfolist(0)->set_aditem(106);
    RoleRecord().set_isgetmouseplaycard(true);
    RoleRecord().set_totaldrawcardtime(30);
    // The total was set by hand, with no draw to prompt the check, so the statuses are brought up
    // to date here.
    Data().CheckMouseRewardStatus();
    // The thresholds 10, 20 and 30 are passed, and the end entry makes the fourth.
    EXPECT_EQ(RoleRecord().curmousepanelstatus(), 4) << "the end key counts as reached";
    const float fate = Fate();
    MousePanel* ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    EXPECT_FALSE(Shown(ladder->obj_newADWatch));
    EXPECT_EQ(ladder->txt_progressGrade->GetText(), "4");
    EXPECT_EQ(ladder->txt_newProgress->GetText(), "等级已至最大值");
    EXPECT_FLOAT_EQ(ladder->img_newProgressFill->FillAmount(), 1.f);

    ladder->btn_getAll->Click();
    EventHappenPanel* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // One event for the cards and one for fate. The normal gifts add up to 1 + 2 + 3 = 6 copies of
    // 103, the first video gift stays apart as one 106, and the other two give 1 + 2 = 3 fate.
    ASSERT_EQ(popup->curEventDataList.size(), 2u);
    EXPECT_EQ(*popup->curEventDataList[0].effectDic.Find("getItem"), "106&1/103&6");
    EXPECT_EQ(*popup->curEventDataList[1].effectDic.Find("getFate"), "3");
    EXPECT_EQ(popup->curEventDataList[0].content, "从小老鼠那获得了");
    ReadPopup();
    EXPECT_EQ(InBag(103), 6);
    EXPECT_EQ(InBag(106), 1);
    EXPECT_FLOAT_EQ(Fate(), fate + 3);
    for (const MouseSingleView* row : ladder->mouseSingleList) {
        EXPECT_TRUE(Shown(row->normalColumn.img_isGet));
        EXPECT_TRUE(Shown(row->adColumn.img_isGet));
        EXPECT_FALSE(Shown(row->normalColumn.btn_gift));
    }
    // Pressed again with everything taken: it must neither pay twice nor open an empty popup.
    ladder->btn_getAll->Click();
    EXPECT_EQ(Popup(), nullptr) << "nothing left to take";
    ladder->btn_newCloseBtn->Click();
    EXPECT_FALSE(ladder->IsOpen());
}

// The graded track mid-run (screenshots/mouse_ladder.png): the first grade taken, the second
// ready, the rest masked; the video column locked behind the offer to unlock it. Every shipped
// card fits a row's face and the old track's.
TEST_F(MousePanelTest, ThePictureOfTheGradedTrackAndEveryCardFits) {
    NewRun({}, {{0, "10:B&5|R&1"}, {1, "30:R&1|SR&1"}, {2, "60:Fate&2|R&3"}, {3, "100:SR&1|SSR&1"}, {4, "150:B&10|SR&2"},
                {5, "220:Fate&5|SSR&1"}, {6, "300:SR&2|SSR&2"}, {7, "-1"}});
    // 42 lies between 30 and 60, so the first two grades are reached and the other five are not.
    RoleRecord().set_totaldrawcardtime(42);
    Data().CheckMouseRewardStatus();
    // Marked in the record before the ladder opens, so the row shows the gift as taken from the
    // start.
    RoleRecord().mutable_curmousepanelinfolist(0)->set_normalgiftstatus(MouseLadder::Taken);
    MousePanel* ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(ladder->mouseSingleList.size(), 7u);
    for (int32_t item = 101; item <= 115; ++item) {
        ProtoBuf::MouseRewardInfoData& grade = *RoleRecord().mutable_curmousepanelinfolist(3);
        grade.set_normalitem(item);
        grade.set_aditem(item);
        MouseSingleView* row = ladder->mouseSingleList[3];
        // The record has changed under an open row, so the row is closed and opened again to show
        // the new card. Its config is read after the closing, so the closed view has to stay
        // alive.
        row->Closed();
        ASSERT_NE(manager.OpenSingleView<MouseSingleView>(ladder->newRewardSingleContent, true, MouseSingleView::MakeArgs(row->config)), nullptr);
        for (MouseSingleView* open : Views<MouseSingleView>(ladder->newRewardSingleContent)) screentest::ExpectTextsFit(open->GetNode());
    }
    // Reopened so that the picture shows rows built in the normal way. The fourth grade keeps card
    // 115, the last one tried, in both columns.
    ladder->btn_newCloseBtn->Click();
    ladder = OpenByTap();
    ASSERT_NE(ladder, nullptr);
    engine.Step(30, 1.f / 60);
    screentest::ExpectTextsFit(ladder->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "mouse_ladder.png");
    const MouseSingleView& taken = *ladder->mouseSingleList[0];
    const MouseSingleView& masked = *ladder->mouseSingleList[4];
    // The samples compare channels by a margin, not with exact colours: green over blue for the
    // taken mark, red over blue for the ready button. A slight change of shade passes and a change
    // of hue does not.
    const auto mark = screentest::ColourAt(pixels, taken.normalColumn.img_isGet, 0.5f, 0.85f);
    EXPECT_GT(mark[1], mark[2] + 30) << "the taken mark is moss";
    const auto ready = screentest::ColourAt(pixels, ladder->mouseSingleList[1]->normalColumn.btn_gift, 0.5f, 0.15f);
    EXPECT_GT(ready[0], ready[2] + 80) << "a ready gift's button is ember";
    const auto dark = screentest::ColourAt(pixels, masked.normalColumn.img_mask, 0.9f, 0.9f);
    EXPECT_LT(dark[0] + dark[1] + dark[2], 200) << "a grade not reached is dimmed";
}
