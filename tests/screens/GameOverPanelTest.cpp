// The game-over screen over the shipped tables and templates: every ending's texts and picture,
// the achievements by ending and by the run's statistics, the doubled fate, the way back and the
// end of the run, once.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/SDKManager.h"
#include "game/framework/GameSettings.h"
#include "framework/ScreenFixture.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/EventCenter.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/GameOverPanel.h"
#include "game/model/DymanicProxy.h"
#include "tests/screens/ShippedRunFixture.h"

namespace {

using Ids = std::vector<int32_t>;

// Drives the screen through the panel manager and checks three places: the texts of the open
// panel, the player's record that outlives a run, and the run's own records, which are cleared as
// the screen opens.
class GameOverPanelTest : public ShippedRunFixture {
protected:
    // The day is written before the request because the panel tallies fate and achievements while
    // it opens. The result is null when no game-over panel is open, so callers assert it before
    // reading its fields.
    GameOverPanel* Open(GameOverType type, int32_t days, bool isDieWayAdd = true) {
        World().set_day(days);
        manager.RecordOpenRequests(true);
        manager.OpenGameOverPanel(type, isDieWayAdd);
        return dynamic_cast<GameOverPanel*>(manager.OpenedPanel(PoolType::GameOverPanel));
    }
    // The achievements counted so far among `ids`.
    Ids Counted(const Ids& ids) {
        // Ids come back in the order of the player's achievement list, not in the order of `ids`,
        // and the tests compare whole vectors. Expected lists must therefore follow the record's
        // order.
        Ids counted;
        for (const ProtoBuf::AchieveData& entry : Player().achievelist())
            if (entry.count() > 0 && std::find(ids.begin(), ids.end(), entry.settingid()) != ids.end()) counted.push_back(entry.settingid());
        return counted;
    }
    // Both ends are included, 37 ids in all. Asking for the whole range makes an achievement
    // granted by mistake fail the comparison just as a lacking one does.
    static Ids AllEndingAchievements() {
        Ids ids;
        for (int32_t id = 1026; id <= 1062; ++id) ids.push_back(id);
        return ids;
    }
    // Sends the event a finished video would send, so a test can report any reward type, or the
    // same one twice, without playing anything.
    static void Reward(ADRewardType type) { EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(type, std::nullopt)); }
    static float Fate() { return DataManager::PlayerProxy->FateCount(); }
};

// Every ending opens with its own picture and texts that fit: the failed layout with its
// statistics, the passed one with its letter revealed.
TEST_F(GameOverPanelTest, EveryEndingShowsItsPictureAndTextsAndEndsTheRun) {
    // The ids are cast straight to GameOverType, so the enum's values and the ids of the setting
    // rows are the same numbers.
    for (int32_t id = 101; id <= 121; ++id) {
        SCOPED_TRACE(id);
        // The previous pass ended its run, and an ended run opens no second game-over screen, so
        // each pass needs a new game. The statistics are set after it because they belong to the
        // new role record.
        Data().NewGame(1001, {}, 0);
        Role().set_money(321);
        Role().set_totalssr(4);
        Role().set_totaldrawcardtime(25);
        const GameOverSetting& row = *DataManager::ReturnSettingByid<GameOverSetting>(id);
        // Twelve days must show 6.0 fate further down, that is 0.5 for each day lived.
        GameOverPanel* over = Open(static_cast<GameOverType>(id), 12);
        ASSERT_NE(over, nullptr);
        // The type column is text, so the comparison is with "1" and not with a number. It decides
        // which of the two layouts, with their separate sets of text fields, is checked.
        const bool passed = row.type == "1";
        EXPECT_EQ(over->passContent->ActiveSelf(), passed);
        EXPECT_EQ(over->deadContent->ActiveSelf(), !passed);
        eng::Image* icon = passed ? over->winIcon : over->deadIcon;
        EXPECT_EQ(icon->GetSprite().name, "img_end_" + std::to_string(id));
        EXPECT_EQ(icon->Transform().SizeDelta(), (eng::Vec2{760, 520}));
        if (passed) {
            EXPECT_EQ(over->txt_winReason->GetText(), row.reason);
            EXPECT_EQ(over->txt_winContent->GetText(), row.content);
            EXPECT_EQ(over->txt_winLiveDay->GetText(), "在监狱一共经历了12天");
            EXPECT_EQ(over->txt_winTotalSSR->GetText(), "总共抽到了SSR：4张");
            EXPECT_EQ(over->txt_winTotalDrawCard->GetText(), "25次抽卡");
            EXPECT_EQ(over->txt_wingGetFate->GetText(), "获得：6.0命运之砂");
            EXPECT_EQ(over->txt_toStartPanel->GetText(), "回主菜单");
            EXPECT_FALSE(over->btn_toStartPanel->GetNode()->ActiveSelf()) << "the back button waits for the letter";
            over->btn_open->Click();
            EXPECT_FALSE(over->btn_open->Interactable());
            // 130 frames of 1/60 s are about 2.17 seconds, enough for the letter to reach its
            // final height. A shorter wait would read the position in mid-movement.
            engine.Step(130, 1.f / 60);
            EXPECT_TRUE(over->winContent->ActiveSelf());
            EXPECT_FLOAT_EQ(over->winContent->Transform().LocalPosition().y, GameOverPanel::WinContentShownY);
        } else {
            EXPECT_EQ(over->txt_reason->GetText(), row.reason);
            EXPECT_EQ(over->txt_dieContent->GetText(), row.content);
            EXPECT_EQ(over->txt_liveDay->GetText(), "您已存活天数：12天");
            EXPECT_EQ(over->txt_remainMNY->GetText(), "当前剩余点数：321");
            EXPECT_EQ(over->txt_totalSSR->GetText(), "SSR抽到总数：4张");
            EXPECT_EQ(over->txt_totalDrawCard->GetText(), "累计抽卡次数：25次");
            EXPECT_EQ(over->txt_getFate->GetText(), "获得：6.0命运之砂");
            EXPECT_EQ(over->txt_toStartPanel->GetText(), "与世长辞");
        }
        // Holds for both layouts at this point: the passed one has gone through its letter by now,
        // while the failed one has offered the button without any such step.
        EXPECT_TRUE(over->btn_toStartPanel->GetNode()->ActiveSelf());
        screentest::ExpectTextsFit(over->GetNode());
        // The texts checked above still show 12 days, 4 SSR and 25 draws although the role is
        // already new, so the panel has to read the run's figures before it clears the records.
        EXPECT_TRUE(DataManager::RoleProxy->isNewRoleData()) << "the run was cleared as the screen opened";
        EXPECT_TRUE(Data().IsRunEnded());
        over->Closed();
    }
}

TEST_F(GameOverPanelTest, EndingAchievementsFollowTheEndingAndTheRunsLength) {
    struct Case {
        const char* name;
        GameOverType type;
        int32_t days;
        bool isDieWayAdd;
        Ids expected;
        bool hardModeUnlocked;
    };
    // The pairs sit on either side of a limit. Day 29 earns nothing and day 30 earns 1031, 1033,
    // 1035 and 1037; day 50 still earns 1048 and day 51 does not. With isDieWayAdd false the run's
    // length still counts, as day 35 shows, but no achievement for the way of dying is added.
    const Case cases[] = {
        {"starved on day 29", GameOverType::Ersi, 29, true, {}, false},
        {"starved on day 30", GameOverType::Ersi, 30, true, {1026, 1031, 1033, 1035, 1037}, false},
        {"release orders on day 50", GameOverType::Jiqi, 50, true, {1031, 1033, 1035, 1037, 1044, 1048}, true},
        {"release orders on day 51", GameOverType::Jiqi, 51, true, {1031, 1033, 1035, 1037, 1044}, true},
        {"given up on day 35", GameOverType::Fafeng, 35, false, {1031, 1033, 1035, 1037}, false},
        {"the riot won on day 10", GameOverType::HardGangs, 10, true, {1061}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().NewGame(1001, {}, 0);
        // Achievements belong to the player and survive NewGame, so the counts of the previous
        // case would otherwise show up in this one.
        for (ProtoBuf::AchieveData& entry : *Player().mutable_achievelist()) {
            entry.set_count(0);
            entry.set_status(0);
        }
        // Starting from 1 makes the later comparison with 2 meaningful: the value can have changed
        // only through the ending just opened.
        Player().set_isoveresaygame(1);
        ASSERT_NE(Open(c.type, c.days, c.isDieWayAdd), nullptr);
        EXPECT_EQ(Counted(AllEndingAchievements()), c.expected);
        EXPECT_EQ(Player().isoveresaygame() == 2, c.hardModeUnlocked);
        manager.OpenedPanel(PoolType::GameOverPanel)->Closed();
    }
}

// A passed storyline ending: full needs earn 1059; of the items used, only a need whose items
// were of one kind counts (one food kind, two water kinds, no sanity item: 1049 only).
TEST_F(GameOverPanelTest, TheStorylinePassingChecksReadTheNeedsAndTheKindsOfItemsUsed) {
    for (ProtoBuf::AttributeData* need : {Role().mutable_food(), Role().mutable_water(), Role().mutable_san(), Role().mutable_temperature()})
        need->set_value(100);
    Role().set_itemusecount("104,106,105");
    // Day 12 is short of the 30 days that bring in 1031, 1033, 1035 and 1037, which keeps the
    // expected list down to what the ending, the needs and the items earn.
    ASSERT_NE(Open(GameOverType::Gangs, 12), nullptr);
    EXPECT_EQ(Counted(AllEndingAchievements()), (Ids{1047, 1049, 1059}));
}

TEST_F(GameOverPanelTest, TheVideoPaysTwiceTheTallyOnceAndTheWayBackShowsIt) {
    // 0.15 fate a day over 30 days gives the tally of 4.5 shown on opening. The video then adds 2
    // x 4.5 = 9 to the player's fate, and the text moves to 4.5 + 9 = 13.5.
    DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::AmountOfFatePerDay] = 0.15f;
    const float before = Fate();
    GameOverPanel* over = Open(GameOverType::Lengsi, 30);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->txt_getFate->GetText(), "获得：4.5命运之砂");
    Reward(ADRewardType::GetFate);
    EXPECT_FLOAT_EQ(Fate(), before) << "another video's reward pays nothing here";
    // With advertising off the video is granted as the button asks for it.
    const std::string settings = (dir / "settings.json").string();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Load reads it.
    std::ofstream(settings) << R"({"startup": {"isOpenAD": false}})";
    GameSettings::Load(settings);
    over->btn_deadAd->Click();
    // The default settings come back at once, so that advertising is off for this one click and
    // for nothing after it. The reward sent next stands for a second report of the same video.
    GameSettings::Load((dir / "defaults.json").string());
    Reward(ADRewardType::DoubleFate);
    EXPECT_NEAR(Fate() - before, 9, 1e-4) << "paid once, however often the video reports";
    EXPECT_EQ(over->txt_getFate->GetText(), "获得：13.5命运之砂");
    EXPECT_FALSE(over->btn_deadAd->GetNode()->ActiveSelf());
    EXPECT_FALSE(over->btn_winAd->GetNode()->ActiveSelf());

    // Recording is asked for again right before the click, as the checks below expect index 0 to
    // be the first panel the button opens.
    manager.RecordOpenRequests(true);
    over->btn_toStartPanel->Click();
    EXPECT_FALSE(over->IsOpen());
    const auto& requests = manager.OpenRequests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].name, "StartPanel");
    // any_cast needs the exact stored type, here a pointer, and the comparison is by address: the
    // start menu must get the live record itself, not a copy of it.
    EXPECT_EQ(std::any_cast<ProtoBuf::RoleData*>(requests[0].args.at(0)), &Role()) << "the new run's role record";
    auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_content->GetText(), "命运之砂可用于解锁职业，升级职业天赋，强化卡牌概率、效果和价值。");
    EXPECT_EQ(popup->txt_influence->GetText(), "<sprite=5>+13.5");
    EXPECT_NEAR(Fate() - before, 9, 1e-4) << "the popup only shows the fate";

    Reward(ADRewardType::DoubleFate);
    EXPECT_NEAR(Fate() - before, 9, 1e-4) << "a closed screen hears no reward";
}

// The ending of a run opens once and ends the run once: a second request for the same run (an
// ending decided twice, a give-up after the end) finds the run cleared and opens nothing.
TEST_F(GameOverPanelTest, TheScreenOpensOnceARunAndEndsItOnce) {
    Role().set_money(77);
    ASSERT_NE(Open(GameOverType::Kesi, 5), nullptr);
    // Taken after the first opening, so the save made by ending the run is already counted and any
    // further write shows as a difference.
    const uint64_t writes = Data().SaveWriteCount();
    Role().set_money(5);  // the next run's record, as a start menu might touch it
    eng::Log::Capture log;
    // The screen is closed first, so that the refusal can come only from the run having ended and
    // not from a panel still being open.
    manager.OpenedPanel(PoolType::GameOverPanel)->Closed();
    manager.OpenGameOverPanel(GameOverType::Fafeng, false);
    EXPECT_EQ(manager.OpenedPanel(PoolType::GameOverPanel), nullptr);
    EXPECT_EQ(log.Count("本局已经结束，不再打开结束界面"), 1);
    EXPECT_EQ(Role().money(), 5) << "the fresh records are not cleared again";
    EXPECT_EQ(Data().SaveWriteCount(), writes);
}

// Two pictures (build tree: screenshots/gameover_failed.png and gameover_passed.png): the frozen
// yard with the statistics plate and the two buttons; the release ending with its letter.
TEST_F(GameOverPanelTest, TheFailedAndThePassedScreensPictures) {
    GameOverPanel* over = Open(GameOverType::Lengsi, 23);
    ASSERT_NE(over, nullptr);
    const auto failed = screentest::RenderAndKeep(*engine, "gameover_failed.png");
    const auto ad = screentest::ColourAt(failed, over->btn_deadAd);
    // Index 0 is red and index 2 is blue, so ember means red well above blue, and the cold yard
    // below means blue above red. Comparing channels tolerates small changes in the artwork.
    EXPECT_GT(ad[0], ad[2] + 80) << "the video button is ember";
    const auto picture = screentest::ColourAt(failed, over->deadIcon);
    EXPECT_GT(picture[2], picture[0]) << "the frozen yard is cold";
    over->Closed();

    // The first ending has ended the run, so without a new game the second request would open
    // nothing.
    Data().NewGame(1001, {}, 0);
    over = Open(GameOverType::Jiqi, 60);
    ASSERT_NE(over, nullptr);
    over->btn_open->Click();
    engine.Step(130, 1.f / 60);
    const auto passed = screentest::RenderAndKeep(*engine, "gameover_passed.png");
    const auto letter = screentest::ColourAt(passed, over->winContent->GetComponent<eng::Image>());
    // The three channels add up to 765 at most, so a sum above 550 means an average over 183: a
    // light surface and not the dark scene behind it.
    EXPECT_GT(letter[0] + letter[1] + letter[2], 550) << "the letter is paper";
}

}  // namespace
