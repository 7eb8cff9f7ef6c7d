// The mode choice opened from the shipped template over a new save: the locks, the preselected
// mode with its texts, and the ways on and back.
#include <gtest/gtest.h>

#include "framework/ScreenFixture.h"
#include "game/home/GameModelPanel.h"
#include "game/home/RoleBuildPanel.h"
#include "tests/screens/RunSetUpFixture.h"

namespace {

// Opens the mode choice over a save and checks which modes are locked, which one is highlighted
// and where the two exits lead. Two saved fields steer it: isoveresaygame at 2 opens the hard
// mode, and lastselectmodel names the mode to preselect. A test sets them before it calls Open,
// and closes the panel before it opens it again with other values. Modes are numbered 0 to 3, and
// that number is also the index into the buttons, locks and highlights.
class GameModelPanelTest : public RunSetUpFixture {
protected:
    GameModelPanel* Open() {
        return manager.OpenPanel<GameModelPanel>(Layer(PanelType::MainPanel), true, {});
    }
    // Gives one entry per lock in mode order, true where the lock is shown, so a test can compare
    // the whole row at once.
    static std::vector<bool> Locks(const GameModelPanel& panel) {
        std::vector<bool> locks;
        for (const eng::Node* lock : panel.lockObjs) locks.push_back(lock->ActiveSelf());
        return locks;
    }
    // Each mode has two highlight nodes that must go on and off together. Every call checks that
    // pair before it reports the state, so a half-lit mode fails even where the list looks right.
    static std::vector<bool> Highlights(const GameModelPanel& panel) {
        std::vector<bool> on;
        for (int model = 0; model < GameModelPanel::ModelCount; ++model) {
            EXPECT_EQ(panel.selectObjs[model]->ActiveSelf(), panel.selectBgObjs[model]->ActiveSelf());
            on.push_back(panel.selectObjs[model]->ActiveSelf());
        }
        return on;
    }
};

}  // namespace

TEST_F(GameModelPanelTest, HardIsLockedUntilARunIsWonEndlessAlwaysAndALockTakesTheTap) {
    struct Case {
        int32_t overEasyGame;
        std::vector<bool> locks;
        int32_t afterTappingHard;
    };
    // The same taps run on two saves. With 1 the hard mode is locked and its tap leaves mode 0;
    // with 2 it is open and the tap gives mode 1. Endless is locked in both, so its tap keeps
    // whichever mode was there.
    for (const Case& c : {Case{1, {false, true, true, false}, 0}, Case{2, {false, false, true, false}, 1}}) {
        SCOPED_TRACE(c.overEasyGame);
        Player().set_isoveresaygame(c.overEasyGame);
        // Reset on each pass, so that both start from the normal mode.
        Player().set_lastselectmodel(0);
        GameModelPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Locks(*panel), c.locks);
        Tap(panel->modelBtns[1]);
        EXPECT_EQ(panel->gameModel, c.afterTappingHard);
        Tap(panel->modelBtns[2]);
        EXPECT_EQ(panel->gameModel, c.afterTappingHard) << "the endless mode cannot be chosen";
        Tap(panel->modelBtns[3]);
        EXPECT_EQ(panel->gameModel, 3);
        EXPECT_EQ(Highlights(*panel), (std::vector<bool>{false, false, false, true}));
        // Closed here so that the next pass opens the panel anew and reads the changed save.
        panel->Closed();
    }
}

TEST_F(GameModelPanelTest, TheLastModeIsPreselectedWithItsTextsAndEachChoiceMovesTheHighlight) {
    Player().set_isoveresaygame(2);
    Player().set_lastselectmodel(3);
    GameModelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameModel, 3);
    EXPECT_EQ(Highlights(*panel), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(panel->txt_influenceDes->GetText(),
              "三十天\n集齐9张减刑令出狱\n每日收入+45\n每晚体力与饮水额外-8，精神额外-3\n暴风雪一开始就来\n没有人物结局与福报");
    EXPECT_EQ(panel->txt_des->GetText(), "三十天的急行军，集齐九张减刑令即可出狱。暴风雪一开始就来，每一晚都消耗更大。");
    // Every mode's texts fit, the endless one's included (shown here without its button).
    for (int32_t model : {0, 1, 2, 3}) {
        SCOPED_TRACE(model);
        // Called directly because a tap cannot reach the locked endless mode, yet its texts have
        // to fit as well.
        panel->SelectModel(model);
        EXPECT_EQ(panel->config->id, std::to_string(model));
        EXPECT_EQ(Highlights(*panel), (std::vector<bool>{model == 0, model == 1, model == 2, model == 3}));
        screentest::ExpectTextsFit(panel->GetNode());
    }
}

TEST_F(GameModelPanelTest, ALockedLastModeFallsBackToTheNormalMode) {
    // The save remembers the hard mode but has it locked, so the panel must move both the choice
    // and the highlight to 0.
    Player().set_isoveresaygame(1);
    Player().set_lastselectmodel(1);
    GameModelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameModel, 0);
    EXPECT_EQ(Highlights(*panel), (std::vector<bool>{true, false, false, false}));
}

TEST_F(GameModelPanelTest, CheckOpensTheJobsWithTheModeAndReturnOpensTheStartMenu) {
    GameModelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->modelBtns[3]->Click();
    panel->btn_check->Click();
    EXPECT_FALSE(panel->IsOpen());
    auto* build = dynamic_cast<RoleBuildPanel*>(manager.OpenedPanel(PoolType::RoleBuildPanel));
    ASSERT_NE(build, nullptr);
    // The chosen mode has to travel with the request, as 3 differs from the default 0.
    EXPECT_EQ(build->gameModel, 3);
    EXPECT_EQ(build->GetNode()->Parent(), Layer(PanelType::MainPanel));
    build->Closed();

    panel = Open();
    panel->btn_return->Click();
    EXPECT_FALSE(panel->IsOpen());
    // Exactly one request over the whole test means that going on to the jobs did not ask for the
    // start menu too.
    const std::vector<eng::Args> starts = Requests("StartPanel");
    ASSERT_EQ(starts.size(), 1u);
    // Compares pointers: the menu must get the save's own role record, not another one with equal
    // contents.
    EXPECT_EQ(eng::Arg<ProtoBuf::RoleData*>(starts[0], 0, "test"), RoleRecordPtr());
}
