// A whole game through the screens alone: the program's first start on a fresh data folder with
// the shipped tables and bundles, then nothing but taps and drags of the pointer on named nodes
// (the way a mouse reaches them) and frames run in between: the start menu, the quick mode, the
// job, two good and two bad talents, the comic, the tutorial dialogue, the home screen with a
// card used and a draw a day, the nights under the curtain, the morning reports, the plots, the
// market calls, the death by neglect, the game-over screen and back to the start menu; then the
// save on disk, and a second run on the same save.
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ScreenFixture.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/GameScenes.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/TemplateBinder.h"
#include "game/home/BagItemSingle.h"
#include "game/framework/GuideService.h"
#include "game/home/GameOverPanel.h"
#include "game/home/GuideManager.h"
#include "game/home/GuideTipsPanel.h"
#include "game/home/MaskPanel.h"
#include "game/home/ScorePanel.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/AchieveCompletePanel.h"
#include "game/story/ComicPanel.h"
#include "game/story/PlotPanel.h"
#include "proto/SaveData.pb.h"
#include "support/HeadlessEngine.h"
#include "support/OnlineSettings.h"
#include "support/StepUntil.h"
#include "support/TestPaths.h"
#include "tests/data/DataFixture.h"
#include "tests/data/SaveDecode.h"

namespace {

// What the player saw and did, for the checks after the play.
struct Journal {
    std::vector<std::string> screens;  // the screens on top, each change once
    int cardsUsed = 0;
    std::set<int32_t> plots;  // the ids of the plots played
    std::string gameOverFate;  // the fate the game-over screen says the run earned

    void Note(const std::string& screen) {
        if (screens.empty() || screens.back() != screen) screens.push_back(screen);
    }
    bool Saw(const char* screen) const { return Visits(screen) > 0; }
    // How often the screen came on top.
    long Visits(const char* screen) const { return std::count(screens.begin(), screens.end(), screen); }
    std::string Way() const {
        std::string way;
        for (const std::string& screen : screens) way += (way.empty() ? "" : " > ") + screen;
        return way;
    }
};

class PlaythroughTest : public DataFixture {
protected:
    static constexpr int kMaxSteps = 600;
    static constexpr int kFramesPerStep = 20;

    void SetUp() override {
        DataFixture::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        ResetServices();
        GameRandom::SetSeed(7);
        GuideManager::Install();  // as the program does
    }
    void TearDown() override {
        GuideService::Install(nullptr);
        eng::Text::SetInlineSprites({});
        ResetServices();
        GameRandom::SetSeed(1);
        DataFixture::TearDown();
    }
    static void ResetServices() {
        testsupport::ResetOnlineSettings();
        testsupport::ResetCloudAccount();
        PanelManager::Instance().RecordOpenRequests(false);
    }

    // The program's first start: the boot scene up to the start menu, logging in to the store
    // on the way (a fresh machine has no account).
    void Boot() {
        engine->Scenes().LoadScene(GameScenes::kBoot);
        ASSERT_TRUE(testsupport::StepUntil(engine, [this] { return TopName() == "LoginPanel"; }))
            << "the login never came; on top: " << TopName();
        Tap(Top(), "btn_login");
        ASSERT_TRUE(testsupport::StepUntil(engine, [this] { return TopName() == "StartPanel"; }))
            << "the start menu never came; on top: " << TopName();
    }

    // The open panel that takes the pointer: the last open one of the hit layer, else of the main
    // layer. The curtain counts only while it is down.
    static PanelBase* Top() {
        for (PanelType type : {PanelType::HitPanel, PanelType::MainPanel}) {
            eng::Node* layer = PanelManager::Instance().GetParentOfPanel(type);
            for (size_t i = layer ? layer->ChildCount() : 0; i-- > 0;) {
                eng::Node* node = layer->Child(i);
                auto* panel = node->ActiveInHierarchy() ? node->GetComponent<PanelBase>() : nullptr;
                if (!panel || !panel->IsOpen()) continue;
                if (auto* curtain = dynamic_cast<MaskPanel*>(panel); curtain && !curtain->img_lock->raycastTarget) continue;
                if (dynamic_cast<AchieveCompletePanel*>(panel)) continue;  // the toasts take no pointer
                return panel;
            }
        }
        return nullptr;
    }
    static std::string TopName() {
        const PanelBase* top = Top();
        return top ? top->GetNode()->Name() : "nothing";
    }

    // The named node of the screen while it is shown; null otherwise.
    static eng::Node* Shown(const PanelBase* screen, const std::string& name) {
        eng::Node* node = TemplateBinder(screen->GetNode()).Find(name);
        return node && node->ActiveInHierarchy() ? node : nullptr;
    }
    // A tap with the pointer on the named node's centre: whatever lies on top there takes it. A
    // node that is not shown is noted as the play's fault.
    void Tap(const PanelBase* screen, const std::string& name) { Tap(Shown(screen, name), screen, name); }
    void Tap(const eng::Node* node, const PanelBase* screen, const std::string& name) {
        if (!node) {
            fault = screen->GetNode()->Name() + " shows no " + name;
            return;
        }
        const eng::Vec2 at = screentest::ScreenPoint(node);
        engine->GetInput().PushDown(at);
        engine->GetInput().PushUp(at);
        engine.Step();
    }
    static int Number(const PanelBase* screen, const std::string& text) {
        const eng::Node* node = TemplateBinder(screen->GetNode()).Find(text);
        const std::string shown = node ? node->GetComponent<eng::Text>()->GetText() : "";
        const size_t digit = shown.find_first_of("0123456789");
        return digit == std::string::npos ? -1 : std::stoi(shown.substr(digit));
    }

    // Plays, a step at a time on whatever screen is on top, until `done` holds; fails naming the
    // screen on top when it does not within kMaxSteps or when a screen comes that the player does
    // not know.
    void PlayUntil(const std::function<bool()>& done) {
        for (int step = 0; step < kMaxSteps; ++step) {
            PanelBase* top = Top();
            if (top) journal.Note(top->GetNode()->Name());
            if (done()) return;
            if (top && !Act(*top)) fault = "no move known on " + top->GetNode()->Name();
            if (!fault.empty()) FAIL() << fault << ", after " << step << " steps; the way taken: " << journal.Way();
            engine.Step(kFramesPerStep);
        }
        FAIL() << "still playing after " << kMaxSteps << " steps; on top: " << TopName() << "; the way taken: " << journal.Way();
    }

    // One move of the player on the screen on top; false for a screen the player does not know.
    bool Act(PanelBase& top) {
        const std::string name = top.GetNode()->Name();
        if (name == "StartPanel") Tap(&top, "btn_startGame");
        else if (name == "GameModelPanel") {
            Tap(&top, "btn_model3");  // the quick mode keeps the run short
            Tap(&top, "btn_check");
        } else if (name == "RoleBuildPanel") ChooseJobAndTalents(top);
        else if (name == "ComicPanel" || name == "DialoguePanel" || name == "EventHappenPanel") Tap(&top, "btn_next");
        else if (name == "ConfirmPanel" || name == "ADConfirmPanel") Tap(&top, "btn_confirm");
        else if (name == "NewDayPanel") Tap(&top, "btn_close");
        else if (name == "PlotPanel") PlayPlot(static_cast<PlotPanel&>(top));
        else if (name == "DrawCardPanel") Tap(&top, "btn_control");
        else if (name == "MarketPanel") Tap(&top, "btn_toHome");
        else if (name == "GameOverPanel") LeaveGameOver(top);
        else if (name == "ScorePanel") ActAtHome(static_cast<ScorePanel&>(top));
        else if (name == "GuideTipsPanel") FollowTutorial(static_cast<GuideTipsPanel&>(top));
        // Screens the tutorial shows the way to: looked at and left.
        else if (name == "NewsPanel" || name == "RoleInfoPanel" || name == "NPCSelectPanel") Tap(&top, "btn_close");
        else if (name != "MaskPanel") return false;  // under the curtain the frames run
        return true;
    }

    void ChooseJobAndTalents(const PanelBase& build) {
        if (Shown(&build, "jobContent")) {
            Tap(&build, "btn_next");  // the first job, open on a fresh save
            return;
        }
        for (const char* row : {"goodTalentContent", "badTalentContent"}) {
            const eng::Node* cards = Shown(&build, row);
            for (size_t i = 0; i < 2; ++i) {
                const eng::Node* card = cards ? cards->Child(i) : nullptr;
                Tap(card ? card->Find("btn_select") : nullptr, &build, std::string(row) + " card " + std::to_string(i));
            }
        }
        Tap(&build, "btn_next");
    }

    void PlayPlot(PlotPanel& plot) {
        if (plot.curPlot.config) journal.plots.insert(CommonUtil::ToInt32(plot.curPlot.config->id));
        if (Shown(&plot, "chooseContent") && Shown(&plot, "btn_confirm")) Tap(&plot, "btn_confirm");
        else if (Shown(&plot, "btn_close")) Tap(&plot, "btn_close");
        else Tap(&plot, "btn_next");
    }

    void LeaveGameOver(const PanelBase& over) {
        if (journal.gameOverFate.empty()) {
            engine.Step(60);
            screentest::ExpectTextsFit(over.GetNode());
            screentest::RenderAndKeep(*engine, "playthrough_game_over.png");
            const auto* panel = static_cast<const GameOverPanel*>(&over);
            journal.gameOverFate = (panel->passContent->ActiveSelf() ? panel->txt_wingGetFate : panel->txt_getFate)->GetText();
        }
        if (Shown(&over, "btn_toStartPanel")) Tap(&over, "btn_toStartPanel");
        else Tap(&over, "btn_open");  // a passed ending shows its letter first
    }

    // At home: a card used once in the run, one draw a day while the money lasts, the market when
    // it calls, else sleep.
    // The tutorial's overlay: the box's button, else what the finger points at (a card of the bag
    // is dragged onto the prisoner, as its tip says).
    void FollowTutorial(GuideTipsPanel& tutorial) {
        if (tutorial.introduceContent->ActiveSelf()) return Tap(&tutorial, "btn_next");
        const eng::Node* object = tutorial.curFocusInfo && !tutorial.curFocusInfo->focusedButton.empty()
                                      ? tutorial.curFocusInfo->focusedButton.front().Get()
                                      : nullptr;
        const auto* home = dynamic_cast<const ScorePanel*>(object ? PanelOf(object) : nullptr);
        if (home && object->GetComponent<BagItemSingle>()) return screentest::Drag(engine, object, Shown(home, "role"));
        Tap(object, &tutorial, "the tutorial's object");
    }
    static const PanelBase* PanelOf(const eng::Node* node) {
        for (; node; node = node->Parent())
            if (const auto* panel = node->GetComponent<PanelBase>()) return panel;
        return nullptr;
    }

    void ActAtHome(ScorePanel& home) {
        const int day = Number(&home, "txt_day");
        if (day >= 2 && !homePictureTaken) {
            homePictureTaken = true;
            screentest::ExpectTextsFit(home.GetNode());
            screentest::RenderAndKeep(*engine, "playthrough_home.png");
        }
        if (journal.cardsUsed == 0 && UseACard(home)) return;
        if (drawDay != day && Number(&home, "txt_MNY") >= Number(&home, "txt_drawSingleCardMNY")) {
            drawDay = day;
            Tap(&home, "btn_single");
        } else if (Shown(&home, "img_gantan")) {
            Tap(&home, "gm_toMarket");
        } else {
            Tap(&home, "btn_nextDay");
        }
    }
    // Looks through the bag's tabs for a card and drags the first one found onto the prisoner;
    // true when the bag then holds one card less.
    bool UseACard(ScorePanel& home) {
        const eng::Node* prisoner = Shown(&home, "role");
        if (!prisoner) {
            fault = "ScorePanel shows no role";
            return false;
        }
        for (const char* tab : {"btn_foodType", "btn_waterType", "btn_sanType", "btn_temperatureType"}) {
            if (Shown(&home, tab)) Tap(&home, tab);
            for (BagItemSingle* card : home.cardBagContent->GetComponentsInChildren<BagItemSingle>()) {
                if (!card->IsOpen()) continue;
                const int before = BagCount();
                screentest::Drag(engine, card->GetNode(), prisoner);
                if (BagCount() >= before) return false;
                ++journal.cardsUsed;
                return true;
            }
        }
        return false;
    }
    static int BagCount() {
        int count = 0;
        for (const ProtoBuf::ItemData& entry : DataManager::GetRoleModel()->role().bag()) count += entry.itemcount();
        return count;
    }

    // The end of the log, where a stuck play shows why.
    static std::string LogTail(const eng::Log::Capture& log) {
        const std::string text = log.Text();
        return text.substr(text.size() > 6000 ? text.size() - 6000 : 0);
    }

    static int32_t Status(const google::protobuf::RepeatedPtrField<ProtoBuf::GuideData>& list, int32_t id) {
        for (const ProtoBuf::GuideData& entry : list)
            if (entry.settingid() == id) return entry.status();
        return -1;
    }
    static int32_t Status(const google::protobuf::RepeatedPtrField<ProtoBuf::DialogGuideData>& list, int32_t id) {
        for (const ProtoBuf::DialogGuideData& entry : list)
            if (entry.settingid() == id) return entry.status();
        return -1;
    }

    testsupport::HeadlessEngine engine;
    Journal journal;
    // What went wrong in the last move; empty while the play goes on.
    std::string fault;
    int drawDay = 0;
    bool homePictureTaken = false;
};

}  // namespace

TEST_F(PlaythroughTest, AFreshSavePlaysARunToItsEndAndBackToTheStartMenuAndASecondRunStartsClean) {
    eng::Log::Capture log;
    ASSERT_NO_FATAL_FAILURE(Boot());
    const float fateBefore = DataManager::GetPlayerModel()->fatecount();

    PlayUntil([this] { return journal.Saw("GameOverPanel") && TopName() == "StartPanel"; });
    ASSERT_FALSE(HasFailure()) << LogTail(log);

    // Every screen of the way, in its order (the home screen's own visits in between).
    const std::vector<std::string> way = {"StartPanel",  "GameModelPanel", "RoleBuildPanel", "ComicPanel",
                                          "DialoguePanel", "ScorePanel",    "DrawCardPanel",  "MaskPanel",
                                          "NewDayPanel", "PlotPanel",      "MarketPanel",    "ScorePanel",
                                          "GameOverPanel", "EventHappenPanel", "StartPanel"};
    auto at = journal.screens.begin();
    for (const std::string& screen : way) {
        at = std::find(at, journal.screens.end(), screen);
        ASSERT_NE(at, journal.screens.end()) << screen << " in its turn; the way taken: " << journal.Way();
    }
    EXPECT_EQ(journal.cardsUsed, 1);
    EXPECT_GE(journal.Visits("DrawCardPanel"), 2);
    EXPECT_GE(journal.Visits("NewDayPanel"), 2) << "nights repeat until the run ends";
    EXPECT_GE(journal.Visits("MarketPanel"), 1);
    EXPECT_FALSE(journal.plots.empty());

    // The save on disk: one saved game, exactly what the game holds, with the ended run gone.
    const DecodedSave decoded = DecodeWithProtoc(SavePath());
    ASSERT_EQ(decoded.status, 0) << decoded.text;
    const ProtoBuf::SaveData saved = SavedGame();
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(saved, *DataManager::Instance().saveData()))
        << "nothing after the last write";
    const ProtoBuf::RoleData& role = saved.rolemodel().role();
    EXPECT_TRUE(role.isnew());
    EXPECT_EQ(role.curjob().jobid(), 0);
    EXPECT_TRUE(role.talentlist().empty());
    EXPECT_TRUE(role.bag().empty());
    EXPECT_EQ(role.money(), 0);
    EXPECT_EQ(role.totaldrawcardtime(), 0);
    EXPECT_TRUE(role.itemusecount().empty());
    const ProtoBuf::WorldModel& world = saved.worldmodel();
    EXPECT_EQ(world.day(), 0);
    EXPECT_TRUE(world.npclist().empty());
    EXPECT_TRUE(world.notplayedplotlist().empty());
    EXPECT_EQ(world.forcetomarket(), 0);
    EXPECT_FALSE(world.isinmarket());
    EXPECT_TRUE(DataManager::Instance().IsRunEnded()) << "the ended run's latch holds until the next run";

    // What the run gave stays with the player: the fate the game-over screen named (every
    // morning's, the comic's first day included), the intro dialogue and the first appearances
    // played, the mode last chosen.
    const ProtoBuf::PlayerModel& player = saved.playermodel();
    const std::string earned = journal.gameOverFate;
    ASSERT_EQ(earned.rfind("获得：", 0), 0u) << earned;
    EXPECT_NEAR(player.fatecount() - fateBefore, std::stof(earned.substr(std::string("获得：").size())), 1e-4) << earned;
    EXPECT_EQ(Status(player.dialogguidedatalist(), ComicPanel::IntroDialogue), 2);
    for (int32_t plot : journal.plots) EXPECT_EQ(Status(player.guidedatalist(), plot), 1) << "first appearance " << plot;
    EXPECT_EQ(player.lastselectmodel(), 3);

    // A second run on the same save, to its second morning: the same way in, and nothing played
    // once comes again (the intro dialogue, the first appearance that called on the first run's
    // second day).
    journal = Journal{};
    drawDay = 0;
    PlayUntil([this] { return TopName() == "ScorePanel" && Number(Top(), "txt_day") == 2; });
    ASSERT_FALSE(HasFailure()) << LogTail(log);
    EXPECT_TRUE(journal.Saw("ComicPanel"));
    EXPECT_TRUE(journal.Saw("NewDayPanel"));
    EXPECT_FALSE(journal.Saw("DialoguePanel"));
    EXPECT_FALSE(journal.Saw("PlotPanel"));
    EXPECT_EQ(Shown(Top(), "img_gantan"), nullptr) << "no market call";
    EXPECT_FALSE(DataManager::Instance().IsRunEnded());
    const ProtoBuf::RoleData& next = DataManager::GetRoleModel()->role();
    EXPECT_FALSE(next.isnew());
    EXPECT_EQ(next.talentlist_size(), 4);
    EXPECT_EQ(next.totaldrawcardtime(), 1) << "the first run's draws stay in the first run";
}
