// The framework's screens and sound read the installed save and tables: the sound switches, the
// fate on the video offer, the help texts and the tutorial dialogues' progress, each over a save
// made by a first start with the shipped tables and templates.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/PanelManager.h"
#include "support/HeadlessEngine.h"
#include "tests/data/ShippedSaveFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets its own headless engine, but the panel manager is the one shared instance, so
// what a test switches on in it has to be undone in TearDown.
class SaveDataSourceTest : public ShippedSaveFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        ShippedSaveFixture::SetUp();
        // The base must have prepared the files before the data loads. A fatal failure here makes
        // gtest skip the test body, so no test runs on half-loaded data.
        ASSERT_TRUE(Data().InitialData());
    }
    void TearDown() override {
        manager.RecordOpenRequests(false);
        ShippedSaveFixture::TearDown();
    }

    // Needs at least one recorded sound, since back() on an empty container is undefined.
    static float LastVolume() { return eng::Audio::Recording()->Records().back().volume; }
    ProtoBuf::SettingData& Switches() { return *Player().mutable_gamesetting(); }
};

TEST_F(SaveDataSourceTest, MusicAndEffectsFollowTheSavesSwitches) {
    struct Case {
        bool music, effects;
    };
    // A new save has both on.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.music ? "music on" : "music off") + (c.effects ? ", effects on" : ", effects off"));
        if (!c.music) Switches().set_isopenbgm(false);
        if (!c.effects) Switches().set_isopense(false);
        AudioManager::Instance().PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
        // A silenced sound must still leave a record, with volume 0. If it left none, LastVolume
        // would return the record of the sound played before it.
        EXPECT_FLOAT_EQ(LastVolume(), c.music ? AudioManager::BGMVolume : 0);
        AudioManager::Instance().PlayOnshootAudio(AudioClipName::Click, 1);
        EXPECT_FLOAT_EQ(LastVolume(), c.effects ? AudioManager::OneShotVolume : 0);
        // Both switches go back on because a case only turns switches off.
        Switches().set_isopenbgm(true);
        Switches().set_isopense(true);
    }
}

TEST_F(SaveDataSourceTest, TheVideoOfferShowsThePlayersFate) {
    // The fraction tells cutting from rounding: 12.7 must read 12, while rounding would show 13.
    DataManager::PlayerProxy->ChangeFate(12.7f);
    manager.OpenADConfirmPanel("看视频", "观看视频获得命运");
    auto* offer = dynamic_cast<ADConfirmPanel*>(manager.OpenedPanel(PoolType::ADConfirmPanel));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->txt_fateCount->GetText(), "12");
}

TEST_F(SaveDataSourceTest, TheHelpScreenShowsTheTablesText) {
    manager.OpenGameDesInfoPanel(GameDesInfoType::职业升级);
    auto* help = dynamic_cast<DesInfoPanel*>(manager.OpenedPanel(PoolType::DesInfoPanel));
    ASSERT_NE(help, nullptr);
    const GameStyleDesInfoSetting& row = *Data().gameStyleDesInfoDic.at(1003);
    std::string content = *row.content;
    // The table writes a line break as a backslash and an n, two characters that become one
    // newline. The loop ends because a replacement never forms a new match.
    for (size_t at; (at = content.find("\\n")) != std::string::npos;) content.replace(at, 2, "\n");
    EXPECT_EQ(help->txt_title->GetText(), "职业升级");
    EXPECT_EQ(help->txt_content->GetText(), content);
}

TEST_F(SaveDataSourceTest, TutorialDialoguesOpenByThePlayersProgress) {
    // Shipped dialogues: 10001 needs no step, 10002 waits for tutorial step 10008.
    struct Case {
        const char* name;
        int32_t dialogue, stepStatus, statusBefore;
        bool opens;
        int32_t statusAfter;
    };
    // A step status of 1 lets the waiting dialogue open and 2 holds it back. Opening moves the
    // dialogue's own status from 0 to 1, a dialogue at 1 opens again, and one at 2 stays shut.
    const Case cases[] = {
        {"no step to wait for", 10001, 0, 0, true, 1},
        {"its step still runs", 10002, 2, 0, false, 0},
        {"its step is done", 10002, 1, 0, true, 1},
        {"already under way", 10002, 0, 1, true, 1},
        {"finished", 10001, 1, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogue the case before opened closes first (and is finished by it).
        if (PanelBase* open = manager.OpenedPanel(PoolType::DialoguePanel)) open->Closed();
        // Statuses are set only after the close above, which would otherwise overwrite them: the
        // third case leaves 10002 open, and closing it finishes the very dialogue the fourth case
        // needs at 1.
        for (auto& step : *Player().mutable_guidedatalist())
            if (step.settingid() == 10008) step.set_status(c.stepStatus);
        for (auto& record : *Player().mutable_dialogguidedatalist())
            if (record.settingid() == c.dialogue) record.set_status(c.statusBefore);
        manager.RecordOpenRequests(true);

        manager.OpenDialogPanel(c.dialogue, {});

        const auto& requests = manager.OpenRequests();
        ASSERT_EQ(requests.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(requests[0].name, "DialoguePanel");
            // any_cast throws unless the stored type is exactly this pointer type. Comparing
            // pointers checks that the panel gets the table's own row and not a copy.
            EXPECT_EQ(std::any_cast<const DialogueSetting*>(requests[0].args.at(0)), Data().dialogueDic.at(c.dialogue));
        }
        EXPECT_EQ(DataManager::PlayerProxy->GetDialogGuideStatus(c.dialogue), c.statusAfter);
    }
}

}  // namespace
