// The home screen over a run of the shipped game: the redraws after a night, the statuses, the
// riot, the underling's gift, the bag, the draws and their warning, the draw-count ladder, the
// plots queued by a night, and the end of a run while the screen is open.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/AchieveType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/GuideService.h"
#include "tests/screens/SilentTutorial.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/SettingConstant.h"
#include "game/home/AdditionSingle.h"
#include "game/home/BagItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/HaxMainSingle.h"
#include "game/home/MainPanelWorkingTipsSingle.h"
#include "game/home/ScoreSliderCtl.h"
#include "game/home/TempStatusSingle.h"
#include "game/model/NewDayInfo.h"
#include "game/model/NpcProxy.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

// Starts each test with an empty bag and no statuses, but leaves opening the home screen to the
// test, which can prepare the records first. Most tests then change the records or raise an event
// and compare the widgets with the records; panels opened from the screen are counted through the
// recorded requests.
class ScorePanelTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        RoleRecord().clear_bag();
        RoleRecord().clear_roletempstatuslist();
        manager.RecordOpenRequests(true);
    }
    // The guide and the two ladder tables are static and outlive the test that sets them. Left in
    // place, the guide would bring the demo card into later tests and the tables would change
    // their ladder button.
    void TearDown() override {
        GuideService::Install(nullptr);
        SettingConstant::DrawCardCountDic.Clear();
        SettingConstant::NewMousePanelDic.Clear();
        HomeScreenFixture::TearDown();
    }

    int Requests(const std::string& name) const {
        const auto& all = manager.OpenRequests();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.name == name; }));
    }
    static std::vector<std::string> StatusNames(ScorePanel& home) {
        std::vector<std::string> names;
        for (TempStatusSingle* badge : Views<TempStatusSingle>(home.statusContent)) names.push_back(badge->txt_statusName->GetText());
        return names;
    }
    // Lists the cards as drawn, from first to last. The tutorial's demo card is among them
    // although the bag does not hold it, which is why some tests also check curItemList.
    static std::vector<int32_t> BagCards(ScorePanel& home) {
        std::vector<int32_t> ids;
        for (BagItemSingle* card : Views<BagItemSingle>(home.cardBagContent)) ids.push_back(card->bagItem.id());
        return ids;
    }
    // False both when the achievement has no record yet and when its record is not marked for the
    // current run.
    static bool CountedThisRun(AchieveType type) {
        const ProtoBuf::AchieveData* record = DataManager::PlayerProxy->ReturnAchievementInfo(type);
        return record && record->thisgamecomplete();
    }
    // The list keeps ownership of the sprite; the pointer is for comparing. An index outside the
    // list throws instead of reading past it.
    static const eng::Sprite* Look(size_t index) { return DataManager::DymanicProxy->MainPanelUIList.at(index).get(); }
    ConfirmPanel* Confirm() { return dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel)); }
    // Replaces the random source with one that hands out these indices in order, so a test must
    // list them in the order in which the code draws. The queue of random floats is left empty.
    static void Script(std::deque<int32_t> indices) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::deque<float>{}, std::move(indices)));
    }
};

}  // namespace

TEST_F(ScorePanelTest, AfterANightTheBarsTheDayAndTheNewStatusesAreRedrawn) {
    SetNeeds(60, 60, 60, 60);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    const int32_t day = DataManager::WorldProxy->GameDays();

    NewDayInfo info;
    // Runs the night straight on the data, without the button and the curtain. The two calls after
    // it therefore do by hand what moves the date on and tells the open screen to redraw.
    ASSERT_FALSE(Data().Sleep(info));
    DataManager::WorldProxy->DateUpdate(1);  // the world redraws itself
    EventCenter::Call(EventDef::RoleDataChange);  // as the morning does

    EXPECT_EQ(home->txt_day->GetText(), std::to_string(day + 1) + "天");
    EXPECT_EQ(home->txt_date->GetText(), DataManager::WorldProxy->GameDate());
    // Holds references to the needs in the role record, so the loop reads their values as they are
    // at the time of the check.
    const std::vector<std::pair<eng::Image*, const ProtoBuf::AttributeData&>> bars = {
        {home->food, RoleRecord().food()}, {home->water, RoleRecord().water()},
        {home->san, RoleRecord().san()}, {home->temperature, RoleRecord().temperature()}};
    for (const auto& [bar, need] : bars) {
        SCOPED_TRACE(bar->GetNode()->Name());
        EXPECT_LT(need.value(), 60) << "the night cost something";
        EXPECT_FLOAT_EQ(bar->FillAmount(), need.value() / 100);
    }
    EXPECT_EQ(home->txt_food->GetText(), CommonUtil::ToText(RoleRecord().food().value()));
    // Whatever the night gave is shown, newest first.
    std::vector<std::string> shown;
    // The record appends new statuses at its end, so reading it backwards gives the order on
    // screen; statuses that are not available have no badge.
    const auto& held = RoleRecord().roletempstatuslist();
    for (int i = held.size() - 1; i >= 0; --i)
        if (held[i].isavailable()) shown.push_back(DataManager::ReturnSettingByid<RoleStatusSetting>(held[i].id())->statusName.value());
    EXPECT_EQ(StatusNames(*home), shown);
}

TEST_F(ScorePanelTest, BarsLinesAndBordersFollowTheNeedsAndTonightsCosts) {
    const float base = Hidden(RoleHiddenValue::Food_BaseLine), desire = Hidden(RoleHiddenValue::Food_DesireLine);
    // The night's costs are stored as negative changes, so the amount food loses tonight is
    // -foodCost, and that is the value used in the cases below.
    const float foodCost = DataManager::Instance().NightCosts()[0];
    // True means the rescue pack can still be used. With it set, the border alone decides whether
    // the pack shows in the loop; after the loop it is cleared to check the other condition.
    RoleRecord().set_jijiubao(true);
    struct Case {
        float food;
        size_t look;
        bool red;
    };
    // Both lines belong to the outer looks: food exactly at the base line has look 2, exactly at
    // the desire line look 0, and halfway between them look 1. The border is red when food equals
    // tonight's cost, since the night would leave nothing, and white again one point higher.
    for (const Case& c : {Case{base, 2, false}, Case{desire, 0, false}, Case{(base + desire) / 2, 1, false},
                          Case{-foodCost, 2, true}, Case{-foodCost + 1, 2, false}}) {
        SCOPED_TRACE(c.food);
        SetNeeds(c.food, 90, 90, 90);
        ScorePanel* home = Open();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->food->GetSprite().texture, Look(c.look)->texture);
        EXPECT_EQ(home->img_foodBorder->GetColor(), c.red ? eng::Color(1, 0, 0, 1) : eng::Color(1, 1, 1, 1));
        EXPECT_EQ(home->obj_hopital->ActiveSelf(), c.red) << "the rescue pack shows with a red border";
        // Closed so that the next case draws a newly opened screen with its own food value.
        home->Closed();
    }
    SetNeeds(-foodCost, 90, 90, 90);
    RoleRecord().set_jijiubao(false);
    EXPECT_FALSE(Open()->obj_hopital->ActiveSelf()) << "a rescue pack used already stays hidden";

    // The lines stand at their percentage of the bar.
    ScorePanel* home = Home();
    // The position is the bar's width times the line's percentage: on a bar 200 wide a line at 30
    // stands at x = 60.
    const float width = home->foodSlider->GetNode()->Transform().Size().x;
    EXPECT_FLOAT_EQ(home->foodSlider->line_lower->Transform().LocalPosition().x, width / 100 * base);
    EXPECT_FLOAT_EQ(home->foodSlider->line_over->Transform().LocalPosition().x, width / 100 * desire);
}

TEST_F(ScorePanelTest, StatusesShowNewestFirstWithTheirPlatesAndTheirAchievements) {
    // 10023 is never shown; the others below are good (statusEva "1") or bad ("0") and push none out.
    Role().AddTempStatus(10001);
    // Added between two visible statuses, so the list of two names below shows both that it is
    // skipped and that the order of the others is kept.
    Role().AddTempStatus(10023);
    Role().AddTempStatus(10026);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(StatusNames(*home), (std::vector<std::string>{"斗志昂扬", "饥饿"}));
    const auto badges = Views<TempStatusSingle>(home->statusContent);
    const auto plate = [](TempStatusSingle* badge) { return badge->btn_des->GetComponent<eng::Image>()->GetSprite().name; };
    EXPECT_EQ(plate(badges[0]), TempStatusSingle::GoodPlate);
    EXPECT_EQ(plate(badges[1]), TempStatusSingle::BadPlate);
    badges[0]->btn_des->Click();
    EXPECT_EQ(Requests("TipsPanel"), 1);

    // The achievements are counted while the screen redraws, so the event is raised after the
    // status is in the record.
    const auto redrawWith = [](int32_t status) {
        Role().AddTempStatus(status);
        EventCenter::Call(EventDef::RoleDataChange);
    };
    // Together with 10026 from above, 10027 and 10028 make three good statuses; 10012 is then the
    // fourth, which is what the achievement needs.
    Role().AddTempStatus(10027);
    redrawWith(10028);
    EXPECT_FALSE(CountedThisRun(AchieveType::来度假的)) << "three good statuses";
    redrawWith(10012);
    EXPECT_TRUE(CountedThisRun(AchieveType::来度假的)) << "four good statuses";
    // These three and 10001 make four bad statuses, so 10022 is the fifth and 10020 the sixth. The
    // hidden 10023 is not part of the tally.
    for (int32_t id : {10015, 10019, 10021}) Role().AddTempStatus(id);
    redrawWith(10022);
    EXPECT_FALSE(CountedThisRun(AchieveType::赖着不死)) << "five bad statuses";
    redrawWith(10020);
    EXPECT_TRUE(CountedThisRun(AchieveType::赖着不死)) << "six bad statuses";
    EXPECT_EQ(StatusNames(*home).front(), "劳累");
}

TEST_F(ScorePanelTest, DuringARiotTheMarketIsLockedNoWorkIsOfferedAndTheRiotMusicPlays) {
    WorldProxy& world = *DataManager::WorldProxy;
    std::vector<NPCType> working;
    // Gives every character but the player a job for today, so there are more offers than the
    // first slot takes.
    for (const auto& [type, npc] : world.npcDic)
        if (type != NPCType::Role) {
            npc->SetIsHaveWorkingEvt(ScorePanel::WorkingToday);
            working.push_back(type);
        }
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    // The first offer goes to the first slot, every later one to the second.
    EXPECT_EQ(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent1).size(), 1u);
    EXPECT_EQ(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent2).size(), working.size() - 1);
    EXPECT_FALSE(home->img_baodong->ActiveSelf());
    EXPECT_TRUE(AudioManager::Instance().isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home));

    world.SetIsInBaoDong(true);
    // The screen is already open, so it has to be told of the change in the world before its lock
    // and its offers are checked.
    world.OnValueChanged();
    EXPECT_TRUE(home->img_baodong->ActiveSelf());
    EXPECT_TRUE(home->img_marketLock->ActiveSelf());
    // The characters still have their jobs for today; it is the riot that keeps the offers off the
    // screen.
    EXPECT_TRUE(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent1).empty());
    EXPECT_TRUE(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent2).empty());

    // The music and the tip are checked on a new opening of the screen, not after the redraw
    // above.
    home->Closed();
    home = Open();
    EXPECT_TRUE(AudioManager::Instance().isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::BaoDong));
    EXPECT_EQ(home->txt_tipsContent->GetText(), "暴动！暴动！暴动！");
}

TEST_F(ScorePanelTest, TheGamblerOnceReleasedIsNeitherPresentNorOffersWork) {
    NpcProxy& gambler = *DataManager::WorldProxy->GetNpc(NPCType::Gambler);
    gambler.SetIsShowUp(true);
    gambler.SetIsHaveWorkingEvt(ScorePanel::WorkingToday);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    // The icons are stored by character id counted from FirstNpcId, so the gambler, whose id is
    // 104, stands at 104 - FirstNpcId.
    eng::Node* icon = home->npcList[104 - ScorePanel::FirstNpcId];
    EXPECT_TRUE(icon->ActiveSelf());
    ASSERT_EQ(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent1).size(), 1u);
    Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent1).front()->btn_openThisWorking->Click();
    // An offer without an event behind it, that is with an id of 0 or less, opens nothing when
    // clicked.
    EXPECT_EQ(Requests("WorkingEventPanel"), gambler.WorkingEvtId() > 0 ? 1 : 0);

    // The gambler is still set to show up and to have work today, so the status alone removes both
    // the icon and the offer.
    gambler.SetCurrentStatus(NpcProxy::GamblerReleased);  // raises WorldDataChange
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(Views<MainPanelWorkingTipsSingle>(home->npcWorkingContent1).empty());
}

TEST_F(ScorePanelTest, TheUnderlingsSundayGiftReachesTheBagWhenThePopupCloses) {
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    bool slept = false;
    // The script has to be in place before the popup is asked for. Both draws take index 0 and so
    // give the same card, which the bag shows as one entry with a count of 2 instead of two
    // entries.
    Script({2, 0, 0});  // food cards, then two draws of the first one
    manager.OpenEventHappenPanelWithAction("大哥！小小心意不成敬意！", "xiaodi:2", std::string(), [&] { slept = true; });
    auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel));
    ASSERT_NE(popup, nullptr);
    // Closing the popup must do two things: put the gift into the bag on the home screen and run
    // the callback, which stands for the sleep that follows.
    popup->btn_next->Click();
    EXPECT_TRUE(slept);
    ASSERT_EQ(BagCards(*home).size(), 1u);
    EXPECT_EQ(Views<BagItemSingle>(home->cardBagContent).front()->txt_count->GetText(), "X2");
}

TEST_F(ScorePanelTest, TheBagListsTheTabsCardsAndOnlyCountsTheSsrCards) {
    Role().AddItem(101, 7);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    // The bag holds nothing but SSR cards here, so each tab must come up empty while the counter
    // stays at 7.
    for (eng::Button* tab : {home->btn_foodType, home->btn_waterType, home->btn_sanType, home->btn_pillType, home->btn_temperatureType}) {
        tab->Click();
        EXPECT_TRUE(BagCards(*home).empty());
        EXPECT_FALSE(tab->Interactable()) << "the chosen tab is shown disabled";
        EXPECT_EQ(home->txt_cardCount->GetText(), "7");
    }
    // The last click chose another tab, so the first one can be clicked again.
    EXPECT_TRUE(home->btn_foodType->Interactable());

    // Added out of order and for different tabs: the water tab must pick 105 and 106 and show them
    // in the bag's order, not in the order in which they were added.
    for (int32_t id : {105, 102, 106, 114}) Role().AddItem(id, 2);
    home->btn_waterType->Click();
    EXPECT_EQ(BagCards(*home), (std::vector<int32_t>{106, 105})) << "in bag order, R cards before A cards";
    EXPECT_EQ(home->curItemList.size(), 2u);
    home->btn_temperatureType->Click();
    EXPECT_EQ(BagCards(*home), (std::vector<int32_t>{114}));
}

TEST_F(ScorePanelTest, TheTutorialsDemoCardStandsAfterTheFoodCardsAndTheDailyGiftWaits) {
    // Must be installed before the screen opens: the demo card is shown when the tutorial is
    // unfinished and a guide exists, and the next test has no guide.
    GuideService::Install(std::make_unique<SilentTutorial>());
    Role().AddItem(103, 1);
    // Here 2 stands for a gift still to be given and 1 for one already given. It must stay 2 while
    // the tutorial runs and turn to 1 at the first opening after it.
    RoleRecord().set_ishappyplaycardget(2);
    FinishTutorial(false);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(BagCards(*home), (std::vector<int32_t>{103, ScorePanel::DemoCardId}));
    EXPECT_EQ(home->curItemList.size(), 1u) << "the demo card is not in the bag";
    EXPECT_EQ(RoleRecord().ishappyplaycardget(), 2);
    EXPECT_EQ(Requests("EventHappenPanel"), 0);
    DataManager::RoleProxy->AddItem(104, 1);
    EventCenter::Call(EventDef::RoleBagDataChange);  // the next bag redraw drops it
    EXPECT_EQ(BagCards(*home), (std::vector<int32_t>{104, 103}));
    home->Closed();

    FinishTutorial();
    Open();
    EXPECT_EQ(RoleRecord().ishappyplaycardget(), 1);
    EXPECT_EQ(Requests("EventHappenPanel"), 1) << "the daily pass's gift of this run";
}

// Without a tutorial nothing would ever finish the demo card's step: it would come back at every
// opening as a free card.
TEST_F(ScorePanelTest, WithoutATutorialThereIsNoDemoCardAndTheDailyGiftIsPaid) {
    Role().AddItem(103, 1);
    RoleRecord().set_ishappyplaycardget(2);
    // The tutorial is unfinished as in the test before; the missing guide is the one difference,
    // and it turns both results round: no demo card, and the gift at once.
    FinishTutorial(false);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(BagCards(*home), std::vector<int32_t>{103});
    EXPECT_EQ(RoleRecord().ishappyplaycardget(), 1);
    EXPECT_EQ(Requests("EventHappenPanel"), 1);
}

TEST_F(ScorePanelTest, DrawsWarnAtTheSanityThresholdAndPayTheirPrice) {
    // The setting is a change of sanity, so its size is taken without the sign and compared with
    // the sanity the role has left.
    const float loss = std::fabs(Hidden(RoleHiddenValue::DoNotGetSSRToReduceSanValue));
    const int32_t cost = CommonUtil::ToInt32(Hidden(RoleHiddenValue::DrawCardCost));
    struct Case {
        const char* name;
        // A pointer to the member, not to a button, because each case opens a screen of its own
        // and the button is looked up on that one.
        eng::Button* ScorePanel::*button;
        float san;
        int32_t money;
        bool freeTen;
        bool warns;
        int32_t paid;  // -1: refused for money
    };
    // The warning comes when sanity is equal to the possible loss and no longer one point above
    // it; ten draws risk ten times the loss. One coin short of the price refuses the draw, and a
    // free ten is drawn with no money at all and costs nothing.
    const std::vector<Case> cases = {
        {"single at the threshold", &ScorePanel::btn_single, loss, cost, false, true, cost},
        {"single above it", &ScorePanel::btn_single, loss + 1, cost, false, false, cost},
        {"single short of money", &ScorePanel::btn_single, 90, cost - 1, false, false, -1},
        {"ten at ten times the threshold", &ScorePanel::btn_tenfold, loss * 10, cost * 10, false, true, cost * 10},
        {"ten above it", &ScorePanel::btn_tenfold, loss * 10 + 1, cost * 10, false, false, cost * 10},
        {"free ten without money", &ScorePanel::btn_tenfold, 90, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the recorded requests, so that the counts below belong to this case alone.
        manager.RecordOpenRequests(true);
        SetNeeds(90, 90, c.san, 90);
        RoleRecord().set_money(c.money);
        RoleRecord().set_isnexttendrawfree(c.freeTen);
        ScorePanel* home = Open();
        ASSERT_NE(home, nullptr);
        if (c.freeTen) {
            EXPECT_EQ(home->txt_drawTenCardMNY->GetText(), "x0");
        }
        (home->*c.button)->Click();
        EXPECT_EQ(Confirm() != nullptr, c.warns);
        // The draw waits for this answer where there is a warning; in the other cases the click on
        // the button has already settled it.
        if (Confirm()) Confirm()->btn_confirm->Click();
        EXPECT_EQ(Requests("DrawCardPanel"), c.paid >= 0 ? 1 : 0);
        EXPECT_EQ(RoleRecord().money(), c.paid >= 0 ? c.money - c.paid : c.money);
        // A refusal takes no money and shows a notice in place of the draw, so each case asks for
        // exactly one of the two panels.
        EXPECT_EQ(Requests("NoticeSingleView"), c.paid >= 0 ? 0 : 1);
        home->Closed();
    }
    EXPECT_EQ(Open()->txt_drawSingleCardMNY->GetText(), "x" + CommonUtil::ToText(Hidden(RoleHiddenValue::DrawCardCost)));
}

TEST_F(ScorePanelTest, MoneyAchievementsCountFromAThousand) {
    RoleRecord().set_money(999);
    // The achievements are checked as the screen opens, so opening and closing it once is enough
    // to try an amount.
    Open()->Closed();
    EXPECT_FALSE(CountedThisRun(AchieveType::省钱达人));
    RoleRecord().set_money(1000);
    Open();
    EXPECT_TRUE(CountedThisRun(AchieveType::省钱达人));
    EXPECT_FALSE(CountedThisRun(AchieveType::抠抠搜搜的));
}

TEST_F(ScorePanelTest, TheLadderButtonFillsTowardsTheRungsGoalAndAZeroGoalShowsEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> rung;  // the old ladder's entry (no rungs) or the new ladder's
        bool rungs;                       // the run has the new ladder's rungs
        int32_t waitingStatus;            // normalGiftStatus of the first rung
        int32_t drawn;
        bool shown;
        float fill;
        bool mark;
    };
    // The number before the colon is the goal and the fill is draws divided by goal: 10 of 20
    // gives 0.5, 10 of 40 gives 0.25. A goal of 0 must show an empty bar instead of dividing by
    // it. A waiting reward fills the bar whatever the count, and the ladder's top, "-1", shows
    // full without the mark.
    const std::vector<Case> cases = {
        {"old ladder, half way", "20:B&5", false, 1, 10, true, 0.5f, false},
        {"old ladder, reached", "20:B&5", false, 1, 20, true, 1.f, true},
        {"old ladder, zero goal", "0:B&5", false, 1, 10, true, 0.f, false},
        {"old ladder, no entry", std::nullopt, false, 1, 10, false, 0.f, false},
        {"new ladder, on the way", "40:R&1", true, 1, 10, true, 0.25f, false},
        {"new ladder, zero goal", "0:R&1", true, 1, 10, true, 0.f, false},
        {"new ladder, a reward waits", "40:R&1", true, 0, 10, true, 1.f, true},
        {"new ladder, top", "-1", true, 1, 10, true, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables and the role's rungs are reset for each case, since a rung left from the
        // case before would choose the wrong ladder.
        SettingConstant::DrawCardCountDic.Clear();
        SettingConstant::NewMousePanelDic.Clear();
        RoleRecord().clear_curmousepanelinfolist();
        RoleRecord().set_curmousepanelstatus(0);
        RoleRecord().set_totaldrawcardtime(c.drawn);
        if (c.rungs) {
            ProtoBuf::MouseRewardInfoData* rung = RoleRecord().add_curmousepanelinfolist();
            rung->set_normalgiftstatus(c.waitingStatus);
            // Kept at 1 throughout, so that the status of the normal gift alone decides whether a
            // reward waits.
            rung->set_adgiftstatus(1);
            // The entry is read without a check, so each case that has rungs must also give a rung
            // text.
            SettingConstant::NewMousePanelDic = {{0, *c.rung}};
        } else if (c.rung) {
            SettingConstant::DrawCardCountDic = {{0, *c.rung}};
        }
        ScorePanel* home = Open();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->btn_toMousePanel->GetNode()->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(home->img_mouseFill->FillAmount(), c.fill);
            EXPECT_EQ(home->img_laoshugantan->ActiveSelf(), c.mark);
        }
        home->Closed();
    }
}

TEST_F(ScorePanelTest, BlessingBadgesShowNameAndDaysLeftUnlessLasting) {
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Views<HaxMainSingle>(home->haxContent).empty());
    ProtoBuf::HaxData* lasting = RoleRecord().add_haxstatuslist();
    lasting->set_haxid(4);
    lasting->set_haxremaintime(HaxMainSingle::Permanent);
    ProtoBuf::HaxData* timed = RoleRecord().add_haxstatuslist();
    timed->set_haxid(7);
    timed->set_haxremaintime(6);
    EventCenter::Call(EventDef::RoleDataChange);
    // The blessings stand in the order of the record, oldest first, unlike the statuses, which
    // show the newest first.
    const auto badges = Views<HaxMainSingle>(home->haxContent);
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0]->txt_title->GetText(), "小老鼠的礼物");
    EXPECT_FALSE(badges[0]->obj_continue->ActiveSelf());
    EXPECT_TRUE(badges[1]->obj_continue->ActiveSelf());
    EXPECT_EQ(badges[1]->txt_continueTime->GetText(), "6");
    screentest::ExpectTextsFit(home->haxContent);
}

TEST_F(ScorePanelTest, ACardsEffectFloatsOverItsBarAndTheUseAnimationPlays) {
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    EventCenter::Call(EventDef::ItemEffect, eng::Args{ItemUseEffectType::Water, int32_t{-5}});
    EventCenter::Call(EventDef::ItemEffect, eng::Args{ItemUseEffectType::Food, int32_t{0}});
    EventCenter::Call(EventDef::ItemEffect, eng::Args{ItemUseEffectType::MNY, int32_t{7}});
    // The search starts at the parent of the screen's node, so it finds the floating numbers also
    // when they are placed beside the screen and not under it.
    const auto floating = home->GetNode()->Parent()->GetComponentsInChildren<AdditionSingle>();
    ASSERT_EQ(floating.size(), 2u) << "money floats over no bar";
    EXPECT_EQ(floating[0]->txt_num->GetText(), "<color=red>-5</color>");
    // A change of zero is written as a gain, green and with a plus sign; red is for losses.
    EXPECT_EQ(floating[1]->txt_num->GetText(), "<color=green>+0</color>");
    engine.Step(70, 1.f / 60);
    EXPECT_FALSE(floating[0]->IsOpen()) << "gone after its rise";

    EventCenter::Call(EventDef::ItemUseIconAtrCtl, eng::Args{int32_t{3}});
    EXPECT_TRUE(home->itemAtrObj->ActiveSelf());
    // The number sent with the event goes to the animator as its blend value, and 3 selects the
    // water clip.
    EXPECT_FLOAT_EQ(home->itemAtr->GetFloat("Blend"), 3);
    EXPECT_EQ(home->itemAtr->CurrentClip(), "use_water");
    engine.Step(70, 1.f / 60);
    home->Closed();
    // Closing must remove the screen's listeners, or later events would still reach a closed
    // screen and each new opening would add to them.
    EXPECT_EQ(EventCenter::ListenerCount(EventDef::ItemUseIconAtrCtl), 0u);
    EXPECT_EQ(EventCenter::ListenerCount(EventDef::RoleDataChange), 0u);
}

TEST_F(ScorePanelTest, QueuedPlotsAreReplayedOneAfterAnother) {
    std::vector<PlotData> plots = {PlotData::Blank(), PlotData::Blank()};
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    int called = 0;
    // The routine runs up to its first wait inside this call, so the first plot is already
    // requested before the engine has made a step.
    home->StartRoutine(home->StartPlot(plots, [&] { ++called; }));
    EXPECT_EQ(Requests("PlotPanel"), 1) << "the next plot waits until this one has closed";
    EXPECT_EQ(called, 0);
    engine.Step(3, 1.f / 60);  // a plot without a row closes at once
    EXPECT_EQ(Requests("PlotPanel"), 2);
    EXPECT_EQ(called, 1);
    // These two finish within the call. The count goes from 1 to 2, and that one callback comes
    // from the empty list.
    home->StartRoutine(home->StartPlot(std::nullopt, [&] { ++called; }));
    home->StartRoutine(home->StartPlot(std::vector<PlotData>{}, [&] { ++called; }));
    EXPECT_EQ(called, 2) << "no list runs nothing, an empty one its callback";
}

TEST_F(ScorePanelTest, TheIdlePoseChangesAfterTenSeconds) {
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    const auto shown = [&] {
        return std::count_if(home->roleIconStatusList.begin(), home->roleIconStatusList.end(),
                             [](eng::Node* pose) { return pose->ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 1);
    // Frames of a whole second add up without rounding, so the time can be compared exactly. After
    // 9 seconds the pose has not changed; 2 more pass the ten-second limit and the timer starts
    // again, which leaves it below 2.
    engine.Step(9, 1.f);
    EXPECT_EQ(home->curTime, 9);
    engine.Step(2, 1.f);
    EXPECT_LT(home->curTime, 2) << "a new pose was drawn";
    EXPECT_EQ(shown(), 1);
    home->Closed();
    // Closing hides the current pose as well, so the next opening does not begin with two of them
    // showing.
    EXPECT_EQ(shown(), 0);
}

// The run ends while the home screen is open: the ending opens once, and neither the replaced
// role record nor a redraw after the end opens it again.
TEST_F(ScorePanelTest, AfterTheRunEndedARedrawOpensNoSecondGameOver) {
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    Role().ChangeSan(-100);
    EXPECT_TRUE(Data().IsRunEnded());
    EXPECT_EQ(Requests("GameOverPanel"), 1);
    Data().ClearData();  // what the game-over screen does as it opens
    // The events reach the home screen while it is still open and the role record has been
    // replaced beneath it; the count must stay at 1.
    EventCenter::Call(EventDef::RoleDataChange);
    EventCenter::Call(EventDef::RoleBagDataChange);
    EXPECT_EQ(Requests("GameOverPanel"), 1);

    // A role at 0 sanity whose end nobody decided yet (a save written between the two) ends at
    // the first redraw, and only there.
    Data().NewGame(1001, {}, 0);
    FinishTutorial();
    // Writes the needs straight into the record, which decides no ending, unlike ChangeSan above.
    // The state thus has sanity at 0 in a run that still counts as going on.
    SetNeeds(50, 50, 0, 50);
    home->Closed();
    Open();
    // The total includes the first run's ending, so 2 means that the second run has asked for the
    // screen once. The redraw that follows must not raise it to 3.
    EXPECT_EQ(Requests("GameOverPanel"), 2);
    EXPECT_TRUE(Data().IsRunEnded());
    EventCenter::Call(EventDef::RoleDataChange);
    EXPECT_EQ(Requests("GameOverPanel"), 2);
}

TEST_F(ScorePanelTest, TheLongestShippedTextsFit) {
    // The values are picked for width: three digits for the day and the needs, five for the money,
    // and 99 of every card.
    WorldRecord().set_day(100);
    WorldRecord().set_date(7);
    WorldRecord().set_weather(3);
    RoleRecord().set_money(99999);
    SetNeeds(100, 100, 100, 100);
    for (int32_t id : {10002, 10010, 10021, 10026, 10027, 10028}) Role().AddTempStatus(id);
    for (int32_t id = 102; id <= 115; ++id) Role().AddItem(id, 99);
    Role().AddItem(101, 99);
    ProtoBuf::HaxData* hax = RoleRecord().add_haxstatuslist();
    hax->set_haxid(4);
    hax->set_haxremaintime(99);
    ScorePanel* home = Open();
    ASSERT_NE(home, nullptr);
    for (const TipsSetting& row : Data().tipsList) {
        // The screen shows one tip at a time, so each text of the table is put into the label by
        // hand and measured there.
        home->txt_tipsContent->SetText(row.content.value_or(""));
        screentest::ExpectTextsFit(home->txt_tipsContent->GetNode());
    }
    for (eng::Button* tab : {home->btn_foodType, home->btn_waterType, home->btn_sanType, home->btn_pillType, home->btn_temperatureType}) {
        tab->Click();
        // Each tab draws other cards, so the whole screen is measured again after every click.
        screentest::ExpectTextsFit(home->GetNode());
    }
}
