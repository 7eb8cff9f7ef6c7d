// The achievements screen over the shipped tables and templates, reached from the start menu:
// the list by status, collecting a tier through the popup or the video, the collection
// milestones, and the picture of the list with every shipped achievement text.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/ScreenFixture.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/SDKManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/StartPanel.h"
#include "game/model/PlayerProxy.h"
#include "game/story/AchievePanel.h"
#include "game/story/AchieveSingle.h"
#include "proto/SaveData.pb.h"
#include "tests/screens/ShippedRunFixture.h"

namespace {

constexpr int32_t kStatusWaiting = -1;
constexpr int32_t kStatusDone = 1;

class AchievePanelTest : public ShippedRunFixture {
protected:
    void SetUp() override {
        ShippedRunFixture::SetUp();
        if (HasFatalFailure()) return;
        Player().set_fatecount(0);
        // The menu's version check passes without fetching the online record.
        SettingConstant::LatestVersion = std::string(DataManager::ApplicationVersion());
    }
    void TearDown() override {
        SettingConstant::LatestVersion.reset();
        ShippedRunFixture::TearDown();
    }

    ProtoBuf::AchieveData& Entry(int32_t id) { return *DataManager::PlayerProxy->ReturnAchievementInfo(static_cast<AchieveType>(id)); }
    // The achievement's current tier reached: the toast's event raised, its reward waiting.
    void Reach(int32_t id) {
        ProtoBuf::AchieveData& entry = Entry(id);
        const auto targets = PlayerProxy::AchievementTargets(*DataManager::ReturnSettingByid<AchieveSetting>(id));
        entry.set_count(targets[static_cast<size_t>(entry.progress())]);
        entry.set_status(kStatusWaiting);
    }
    // `n` tiers collected: the first tier of the first n achievements that have more.
    void CollectedTiers(int32_t n) {
        for (ProtoBuf::AchieveData& entry : *Player().mutable_achievelist()) {
            const auto* row = DataManager::ReturnSettingByid<AchieveSetting>(entry.settingid());
            const bool more = PlayerProxy::AchievementTargets(*row).size() > 1;
            entry.set_progress(more && n-- > 0 ? 1 : 0);
        }
    }
    // The menu opened on a run in progress, then its achievements button.
    AchievePanel* OpenFromTheMenu() {
        auto* menu = manager.OpenPanel<StartPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, StartPanel::MakeArgs(&Role()));
        if (!menu) return nullptr;
        menu->btn_achievement->Click();
        EXPECT_FALSE(menu->IsOpen());
        return dynamic_cast<AchievePanel*>(manager.OpenedPanel(PoolType::AchievePanel));
    }
    static std::vector<AchieveSingle*> Rows(const AchievePanel& panel) {
        std::vector<AchieveSingle*> open;
        for (AchieveSingle* row : panel.content->GetComponentsInChildren<AchieveSingle>())
            if (row->IsOpen()) open.push_back(row);
        return open;
    }
    static AchieveSingle* RowOf(const AchievePanel& panel, int32_t id) {
        for (AchieveSingle* row : Rows(panel))
            if (row->achiecve->settingid() == id) return row;
        return nullptr;
    }
    float Fate() { return Player().fatecount(); }
    // The fate in the save file, as written at the end of the last frame.
    float SavedFate() {
        ProtoBuf::SaveData saved;
        std::ifstream file(SavePath(), std::ios::binary);
        EXPECT_TRUE(saved.ParseFromIstream(&file)) << SavePath();
        return saved.playermodel().fatecount();
    }
    // Presses at `from`, moves the pointer up by `up` (down when negative) and lets go.
    void DragUp(eng::Vec2 from, float up) {
        auto& input = engine->GetInput();
        input.PushDown(from);
        engine.Step();
        input.PushMove({from.x, from.y + up / 2});
        engine.Step();
        input.PushMove({from.x, from.y + up});
        engine.Step();
        input.PushUp({from.x, from.y + up});
        engine.Step();
    }
    // With advertising off a video is granted as it is asked for.
    void WithoutAdvertising(const std::function<void()>& ask) {
        const std::string settings = (dir / "settings.json").string();
        std::ofstream(settings) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(settings);
        ask();
        GameSettings::Load((dir / "defaults.json").string());
    }
    size_t Popups() const {
        size_t popups = 0;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests()) popups += request.name == "EventHappenPanel";
        return popups;
    }
};

}  // namespace

TEST_F(AchievePanelTest, TheMenuOpensTheListWithWaitingRewardsFirstAndClosingGoesBack) {
    Reach(1022);
    Reach(1005);
    Entry(1003).set_progress(2);  // both tiers of 1003 collected
    Entry(1003).set_status(kStatusDone);
    AchievePanel* panel = OpenFromTheMenu();
    ASSERT_NE(panel, nullptr);
    const std::vector<AchieveSingle*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), static_cast<size_t>(Player().achievelist_size()));
    EXPECT_EQ(rows[0]->achiecve->settingid(), 1005) << "waiting rows first, in saved order";
    EXPECT_EQ(rows[1]->achiecve->settingid(), 1022);
    EXPECT_EQ(rows[2]->achiecve->settingid(), 1001);
    EXPECT_EQ(rows.back()->achiecve->settingid(), 1003) << "finished rows last";

    struct Shown {
        int32_t id;
        const char* status;
        const char* count;
        const char* price;
        bool waiting;
    };
    for (const Shown& c : {Shown{1005, "领取", "1/1", "x10", true}, Shown{1001, "未完成", "0/1", "x5", false},
                           Shown{1003, "已领取", "3/3", "x20", false}}) {
        SCOPED_TRACE(c.id);
        AchieveSingle* row = RowOf(*panel, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txt_title->GetText(), DataManager::ReturnSettingByid<AchieveSetting>(c.id)->title);
        EXPECT_EQ(row->txt_status->GetText(), c.status);
        EXPECT_EQ(row->txt_achieveCount->GetText(), c.count);
        EXPECT_EQ(row->txt_price->GetText(), c.price);
        EXPECT_EQ(row->btn_collect->Interactable(), c.waiting);
        EXPECT_EQ(row->btn_adCollect->GetNode()->ActiveSelf(), c.waiting);
        EXPECT_EQ(row->img_gantanhao->GetNode()->ActiveSelf(), c.waiting);
    }
    EXPECT_EQ(Entry(1003).progress(), 1) << "a finished achievement shows its last tier, full";
    EXPECT_FLOAT_EQ(RowOf(*panel, 1003)->fill->FillAmount(), 1.f);

    panel->btn_close->Click();
    engine.Step(30, 1.f / 60);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_NE(manager.OpenedPanel(PoolType::StartPanel), nullptr);
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_EQ(EventCenter::ListenerCount(EventDef::AchievementCollect), 0u);
}

// Collecting pays the tier's fate once, through the popup or (three times) after the video;
// the next tier waits when its target is reached already, and the last tier finishes the row.
TEST_F(AchievePanelTest, CollectingATierPaysItsFateIntoTheSaveOnce) {
    struct Case {
        const char* name;
        int32_t id;
        int32_t count;  // the counter when collected
        bool video;
        float fate;
        int32_t status;
        const char* shown;
    };
    // 1001 pays 5|10|20 at 1|3|5; 1003 pays 10|20 at 1|3.
    for (const Case& c : {Case{"first tier", 1001, 1, false, 5, 0, "1/3"},
                          Case{"next tier reached too", 1001, 4, false, 5, kStatusWaiting, "4/3"},
                          Case{"last tier", 1003, 3, false, 20, kStatusDone, "3/3"},
                          Case{"after the video", 1001, 1, true, 15, 0, "1/3"}}) {
        SCOPED_TRACE(c.name);
        Data().NewGame(1001, {}, 0);
        Player().set_fatecount(0);
        Entry(c.id).set_progress(c.id == 1003 ? 1 : 0);
        Entry(c.id).set_count(c.count);
        Entry(c.id).set_status(kStatusWaiting);
        AchievePanel* panel = OpenFromTheMenu();
        ASSERT_NE(panel, nullptr);
        const int32_t before = panel->player->curachievementcompletecount();
        manager.RecordOpenRequests(true);
        if (c.video) {
            WithoutAdvertising([&] { RowOf(*panel, c.id)->btn_adCollect->Click(); });
        } else {
            RowOf(*panel, c.id)->btn_collect->Click();
        }
        engine.Step();
        EXPECT_FLOAT_EQ(Fate(), c.fate);
        EXPECT_FLOAT_EQ(SavedFate(), c.fate);
        EXPECT_EQ(Popups(), c.video ? 0u : 1u);
        EXPECT_EQ(Entry(c.id).status(), c.status);
        AchieveSingle* row = RowOf(*panel, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txt_achieveCount->GetText(), c.shown);
        EXPECT_EQ(panel->player->curachievementcompletecount(), before + 1);
        if (c.status != kStatusWaiting) {
            // The same collect again (a second click in the frame, a late video) pays nothing more.
            EventCenter::Call(EventDef::AchievementCollect, eng::Args{c.id});
            EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::AchievementReward, std::to_string(c.id)));
            engine.Step();
            EXPECT_FLOAT_EQ(SavedFate(), c.fate);
        }
        panel->btn_close->Click();
        manager.CloseAllSingleViewFromSelf(manager.GetParentOfPanel(PanelType::MainPanel));
        for (PoolType kind : {PoolType::StartPanel, PoolType::EventHappenPanel})
            if (PanelBase* open = manager.OpenedPanel(kind)) open->Closed();
    }
}

TEST_F(AchievePanelTest, MilestonesPayOnceReachedUpToTheLast) {
    CollectedTiers(9);
    AchievePanel* panel = OpenFromTheMenu();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txt_achieveCount->GetText(), "9/10");
    EXPECT_EQ(panel->txt_AchieveProgress->GetText(), "x10");
    EXPECT_FALSE(panel->btn_AchieveProgress->Interactable());
    EXPECT_NEAR(panel->achievementFill->FillAmount(), 0.9f, 1e-6);

    CollectedTiers(10);
    panel->FateCountRefreash();
    ASSERT_TRUE(panel->btn_AchieveProgress->Interactable());
    panel->btn_AchieveProgress->Click();
    EXPECT_FLOAT_EQ(Fate(), 10);
    EXPECT_EQ(Player().curachievecompletestatust(), 1);
    EXPECT_EQ(panel->txt_achieveCount->GetText(), "10/20");
    EXPECT_EQ(panel->txt_AchieveProgress->GetText(), "x20");
    EXPECT_FALSE(panel->btn_AchieveProgress->Interactable());
    panel->OpenAchieveProgress();
    EXPECT_FLOAT_EQ(Fate(), 10) << "below the next milestone nothing is paid";

    // Past the milestone of 200 (the last) the bar compares the total with 200.
    Player().set_curachievecompletestatust(7);
    panel->FateCountRefreash();
    EXPECT_EQ(panel->txt_AchieveProgress->GetText(), "已集齐");
    EXPECT_EQ(panel->txt_achieveCount->GetText(), "10/200");
    EXPECT_FALSE(panel->btn_AchieveProgress->Interactable());
    panel->OpenAchieveProgress();
    EXPECT_FLOAT_EQ(Fate(), 10);
    EXPECT_EQ(Player().curachievecompletestatust(), 7);
}

// The list is longer than the screen: a drag over it, from a row's button too, scrolls it
// within its length and collects nothing; the screen opens again at the top.
TEST_F(AchievePanelTest, TheListScrollsUnderADragWithinItsLength) {
    Reach(1001);
    AchievePanel* panel = OpenFromTheMenu();
    ASSERT_NE(panel, nullptr);
    engine.Step(10, 1.f / 60);
    auto* scroll = panel->content->Parent()->GetComponent<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->Overflow(), 10000.f) << "62 rows";
    const eng::Vec2 button = screentest::ScreenPoint(RowOf(*panel, 1001)->btn_collect);
    DragUp(button, 600);
    EXPECT_NEAR(scroll->VerticalOffset(), 600, 1);
    EXPECT_EQ(Entry(1001).status(), kStatusWaiting) << "a drag is no tap";
    EXPECT_FLOAT_EQ(Fate(), 0);
    DragUp(button, -1500);
    EXPECT_FLOAT_EQ(scroll->VerticalOffset(), 0);
    for (int drag = 0; drag < 20; ++drag) DragUp(button, 1500);
    EXPECT_FLOAT_EQ(scroll->VerticalOffset(), scroll->Overflow());

    panel->btn_close->Click();
    engine.Step(30, 1.f / 60);
    panel = OpenFromTheMenu();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(scroll->VerticalOffset(), 0);
}

TEST_F(AchievePanelTest, TheListWithEveryShippedTextFitsAndRenders) {
    Reach(1057);  // the longest title
    Reach(1001);  // the longest description
    Entry(1013).set_count(123);
    AchievePanel* panel = OpenFromTheMenu();
    ASSERT_NE(panel, nullptr);
    engine.Step(30, 1.f / 60);
    ASSERT_EQ(Rows(*panel).size(), DataManager::Instance().achieveList.size());
    screentest::ExpectTextsFit(panel->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "achievements.png");
    AchieveSingle* first = Rows(*panel).front();
    const auto button = screentest::ColourAt(pixels, first->img_btnIcon, 0.5f, 0.15f);
    EXPECT_GT(button[0], button[2] + 80) << "a waiting reward's button is the warm primary one";
    const auto header = screentest::ColourAt(pixels, panel->txt_fateCount, 0.9f, 0.5f);
    EXPECT_LT(header[0], 60) << "the list scrolls under the screen's top, not over it";
}
