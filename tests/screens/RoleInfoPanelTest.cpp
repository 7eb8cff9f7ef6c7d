// The role sheet over a run of the shipped game, opened by the home screen's head button: the
// days, the mode, the job's perks with their locks, the talents, the favour bars, the sound
// switches kept in the save, the forced death behind the tutorial, the way back to the start
// menu, the day's income of the closing dialogue, the developer buttons and the sheet's picture.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/data/setting/JobSetting.h"
#include "game/data/setting/TalentSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ConfirmPanel.h"
#include "game/home/GameOverPanel.h"
#include "game/home/NpcLikeSingle.h"
#include "game/home/RoleInfoPanel.h"
#include "game/home/StartPanel.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

// Drives the role sheet by clicking real buttons, then reads back its widgets, the save records
// and the panels the manager has open. Most tests first write the state they need into the live
// save, open the sheet with OpenFromHome, and check what it shows or changes. Opening, closing and
// dialogues take time, so clicks are followed by Run, which steps the engine before the result is
// read. The helpers change the one shared data manager, so a test sets up its state before opening
// the sheet that reads it.
class RoleInfoPanelTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, since the next line edits the dialogue list of the player's
        // save.
        HomeScreenFixture::SetUp();
        SetIncomeDialogue(2);  // already played, unless a test wants it due
    }

    // Turns seconds into whole frames of 1/60 s. The added 0.5 rounds to the nearest frame before
    // the cast cuts off the fraction: 0.6 s gives 36.5 and so 36 frames, 0.1 s gives 6.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    static ProtoBuf::PlayerModel& Player() { return *DataManager::GetPlayerModel(); }
    // Changes the status of an entry already in the list and adds none: without an entry for that
    // dialogue the call does nothing. The tests use 0 for due and 2 for played.
    static void SetIncomeDialogue(int32_t status) {
        for (ProtoBuf::DialogGuideData& dialogue : *Player().mutable_dialogguidedatalist())
            if (dialogue.settingid() == RoleInfoPanel::DailyMoneyDialogue) dialogue.set_status(status);
    }
    // Like SetIncomeDialogue, this touches only a step already listed. In the forced death test,
    // status 2 still blocks the button and status 1 lets it through.
    static void SetGuide(int32_t id, int32_t status) {
        for (ProtoBuf::GuideData& step : *Player().mutable_guidedatalist())
            if (step.settingid() == id) step.set_status(status);
    }
    // Gives null when the sheet is not open, which the tests also use to check that it has closed.
    RoleInfoPanel* Sheet() { return dynamic_cast<RoleInfoPanel*>(manager.OpenedPanel(PoolType::RoleInfoPanel)); }
    // The home screen, then its head button.
    RoleInfoPanel* OpenFromHome() {
        ScorePanel* home = Open();
        // Passes the failure on as null, so the ASSERT_NE in the calling test stops it before a
        // widget is touched.
        if (!home) return nullptr;
        home->btn_head->Click();
        Run(0.6f);
        return Sheet();
    }
    void CloseSheet(RoleInfoPanel* sheet) {
        sheet->btn_close->Click();
        Run(0.6f);
    }
    static NpcProxy& Npc(NPCType type) { return *DataManager::WorldProxy->GetNpc(type); }
    // ChangeLike takes a difference, so the current value is subtracted from the wanted one: from
    // 30 to 100 it asks for +70.
    static void SetLike(NPCType type, int32_t like) { Npc(type).ChangeLike(like - Npc(type).Like()); }
    // A run of the hard mode with the first two good and the first two bad talents of the table.
    void StartWithTalents(std::vector<int32_t>& talents) {
        // Good talents ("1") are taken before bad ones ("0"), and the count starts again for each
        // type. The ids are appended, so the caller passes an empty vector; the order matters
        // because the first test compares talents[i] with text box i.
        for (const char* type : {"1", "0"}) {
            int taken = 0;
            for (const TalentSetting& row : Data().talentList)
                if (row.type == type && taken < 2) {
                    talents.push_back(CommonUtil::ToInt32(row.id));
                    ++taken;
                }
        }
        // The tutorial and dialogue states are set after NewGame so that they hold for the run it
        // starts; what SetUp did was for the run before.
        Data().NewGame(1001, talents, 1);
        FinishTutorial();
        SetIncomeDialogue(2);
    }
};

TEST_F(RoleInfoPanelTest, TheHeadButtonOpensTheSheetWithTheDaysTheModeTheJobAndTheTalents) {
    std::vector<int32_t> talents;
    StartWithTalents(talents);
    // Set before opening, as the sheet takes its locks from the record: a count of 2 leaves perks
    // 0 and 1 free and locks those from index 2 on.
    RoleRecord().mutable_curjob()->set_unlockcount(2);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    // Compares addresses, not contents: the sheet has to work on the live record and settings, not
    // on copies.
    EXPECT_EQ(sheet->role, &RoleRecord());
    EXPECT_EQ(sheet->settingData, Player().mutable_gamesetting());
    EXPECT_EQ(sheet->txt_day->GetText(), "已存活了" + std::to_string(DataManager::WorldProxy->GameDays()) + "天");
    EXPECT_EQ(sheet->img_gameModel->GetSprite().name, "img_gyym_1");

    const JobSetting& job = *DataManager::ReturnSettingByid<JobSetting>(1001);
    EXPECT_EQ(sheet->txt_jobName->GetText(), job.jobName.value_or(""));
    // The job keeps its perks in one string, parted by '|'. The pieces are views into that string,
    // which stays in the settings table, and there must be at least JobLevels of them for the loop
    // below.
    const std::vector<std::string_view> perks = GrammarText::Split(*job.jobDes, '|');
    for (int i = 0; i < RoleInfoPanel::JobLevels; ++i) {
        EXPECT_EQ(sheet->job_DesList[i]->GetText(), perks[i]) << i;
        EXPECT_EQ(sheet->job_LockList[i]->ActiveSelf(), i >= 2) << "a job at level 2 locks its last two perks, " << i;
    }
    ASSERT_EQ(sheet->talentConfigList.size(), 4u);
    for (int i = 0; i < RoleInfoPanel::TalentCount; ++i) {
        const TalentSetting& talent = *DataManager::ReturnSettingByid<TalentSetting>(talents[i]);
        EXPECT_EQ(sheet->txt_talentList[i]->GetText(), talent.talentName.value_or(""));
        EXPECT_EQ(sheet->txt_des_talentList[i]->GetText(), talent.des.value_or(""));
    }

    CloseSheet(sheet);
    EXPECT_EQ(Sheet(), nullptr);
    // The pointer is still read after closing, so this relies on the panel object outliving its
    // close. The emptied list and texts keep one opening's talents out of the next.
    EXPECT_TRUE(sheet->talentConfigList.empty());
    EXPECT_EQ(sheet->txt_talentList[0]->GetText(), "");
}

TEST_F(RoleInfoPanelTest, EveryCharacterHasAFavourBarFullOnlyAtAHundred) {
    SetLike(NPCType::Boss, 100);
    // 99 is the edge case: its bar is filled to 0.99 but must keep the sprite of a bar that is not
    // full.
    SetLike(NPCType::Gangs, 99);
    SetLike(NPCType::Thief, 0);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    const std::vector<NpcLikeSingle*> bars = Views<NpcLikeSingle>(sheet->likeContent);
    std::vector<NPCType> shown;
    for (NpcLikeSingle* bar : bars) shown.push_back(static_cast<NPCType>(bar->npc->id));
    std::vector<NPCType> expected;
    // The bars must follow the order of npcDic, leaving out the player's own entry.
    for (const auto& [type, npc] : DataManager::WorldProxy->npcDic)
        if (type != NPCType::Role) expected.push_back(type);
    EXPECT_EQ(shown, expected);
    // Stops the test here on a wrong count, because the bars are indexed below.
    ASSERT_EQ(bars.size(), 5u);

    struct Case {
        NPCType npc;
        float fill;
        const char* sprite;
    };
    for (const Case& c : {Case{NPCType::Boss, 1.f, "img_grym_aixin1"}, Case{NPCType::Gangs, 0.99f, "img_grym_aixin"},
                          Case{NPCType::Thief, 0.f, "img_grym_aixin"}}) {
        // shown[i] was read from bars[i], so a position found in one list is the index into the
        // other.
        const NpcLikeSingle* bar = bars[static_cast<size_t>(std::find(shown.begin(), shown.end(), c.npc) - shown.begin())];
        EXPECT_EQ(bar->txt_npcName->GetText(), Npc(c.npc).Name());
        EXPECT_FLOAT_EQ(bar->likeContent->FillAmount(), c.fill) << bar->txt_npcName->GetText();
        EXPECT_EQ(bar->likeContent->GetSprite().name, c.sprite) << bar->txt_npcName->GetText();
    }

    CloseSheet(sheet);
    sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Views<NpcLikeSingle>(sheet->likeContent).size(), 5u) << "opened again, the bars are not doubled";
}

TEST_F(RoleInfoPanelTest, TheSoundSwitchesAreWrittenToTheSaveAndTheMusicFollows) {
    AudioManager& audio = AudioManager::Instance();
    audio.Initial();
    // Music is started first, so the switch acts on a source that is in use.
    audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->bgm_open->ActiveSelf());
    EXPECT_FALSE(sheet->bgm_close->ActiveSelf());
    EXPECT_TRUE(sheet->se_open->ActiveSelf());

    sheet->btn_SE->Click();
    sheet->btn_BGM->Click();
    // A reference to the live message, not a copy: the check after the second music click sees the
    // new value through it.
    const ProtoBuf::SettingData& setting = Player().gamesetting();
    EXPECT_FALSE(setting.isopense());
    EXPECT_FALSE(setting.isopenbgm());
    EXPECT_TRUE(sheet->se_close->ActiveSelf());
    EXPECT_FALSE(sheet->se_open->ActiveSelf());
    EXPECT_TRUE(sheet->bgm_close->ActiveSelf());
    EXPECT_FLOAT_EQ(audio.Source(AudioSourceType::BGM)->Volume(), 0.f);
    // The switch covers both music sources, though only BGM was started here.
    EXPECT_FLOAT_EQ(audio.Source(AudioSourceType::BGM2)->Volume(), 0.f);

    Data().SaveData();
    // Saves are written at the end of a frame, so a few frames must pass before the file is read.
    Run(0.1f);
    const ProtoBuf::SaveData saved = SavedGame();
    EXPECT_FALSE(saved.playermodel().gamesetting().isopense());
    EXPECT_FALSE(saved.playermodel().gamesetting().isopenbgm());

    sheet->btn_BGM->Click();
    EXPECT_TRUE(setting.isopenbgm());
    EXPECT_TRUE(sheet->bgm_open->ActiveSelf());
    EXPECT_FLOAT_EQ(audio.Source(AudioSourceType::BGM)->Volume(), AudioManager::BGMVolume);
    EXPECT_FLOAT_EQ(audio.Source(AudioSourceType::BGM2)->Volume(), AudioManager::BGM2Volume);
}

TEST_F(RoleInfoPanelTest, ForcedDeathWaitsForTheTutorialsSleepStepThenAsksAndEndsTheRun) {
    SetGuide(CommonUtil::ToInt32(GuideId::Guide_ScorePanel_Sleep), 2);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    sheet->btn_die->Click();
    Run(0.6f);
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"还未完成新手教程，该功能暂时无法使用"});
    EXPECT_EQ(manager.OpenedPanel(PoolType::ConfirmPanel), nullptr);
    EXPECT_EQ(manager.OpenedPanel(PoolType::GameOverPanel), nullptr);

    // The same sheet stays open, so the step's status has to be read at the click and not when the
    // sheet opened.
    SetGuide(CommonUtil::ToInt32(GuideId::Guide_ScorePanel_Sleep), 1);
    sheet->btn_die->Click();
    Run(0.6f);
    auto* confirm = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txt_content->GetText(), "是否强制死亡");
    confirm->btn_confirm->Click();
    Run(0.6f);
    auto* over = dynamic_cast<GameOverPanel*>(manager.OpenedPanel(PoolType::GameOverPanel));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->type, GameOverType::Fafeng);
    EXPECT_FALSE(over->isDieWayAdd);
}

TEST_F(RoleInfoPanelTest, ClosingWhileTheIncomeDialogueIsDuePlaysItAndPaysOneDaysIncomeOnce) {
    // Undoes the played status from SetUp, which would keep the dialogue from opening.
    SetIncomeDialogue(0);
    const float income = static_cast<float>(CommonUtil::ToInt32(Hidden(RoleHiddenValue::AmountOfMoneyPerDay)));
    // With an income of zero, paid and unpaid would look the same and the checks below would prove
    // nothing.
    ASSERT_GT(income, 0.f);
    const float money = Role().Money();
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    CloseSheet(sheet);
    PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_FLOAT_EQ(Role().Money(), money) << "paid when the dialogue closes";
    // Closes the dialogue directly instead of playing it through; the payment hangs on the
    // closing.
    dialogue->Closed();
    Run(0.6f);
    EXPECT_FLOAT_EQ(Role().Money(), money + income);

    // The second round shows that the dialogue is no longer due: nothing opens and the money stays
    // at one day's income more.
    sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    CloseSheet(sheet);
    EXPECT_EQ(manager.OpenedPanel(PoolType::DialoguePanel), nullptr);
    EXPECT_FLOAT_EQ(Role().Money(), money + income);
}

TEST_F(RoleInfoPanelTest, BackToTheStartMenuClosesTheRunsScreensAndStopsTheMusic) {
    AudioManager& audio = AudioManager::Instance();
    audio.Initial();
    audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    sheet->btn_toHome->Click();
    Run(0.6f);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(Home(), nullptr);
    auto* menu = dynamic_cast<StartPanel*>(manager.OpenedPanel(PoolType::StartPanel));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role, &RoleRecord());
    EXPECT_FALSE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::None));
}

TEST_F(RoleInfoPanelTest, EachDeveloperButtonRaisesItsCharactersFavourByTen) {
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    struct Case {
        eng::Button* button;
        NPCType npc;
    };
    for (const Case& c : {Case{sheet->btn_boosGM, NPCType::Boss}, Case{sheet->btn_gangsGM, NPCType::Gangs},
                          Case{sheet->btn_thiefGM, NPCType::Thief}, Case{sheet->btn_busseGM, NPCType::Business},
                          Case{sheet->btn_gambelGM, NPCType::Gambler}}) {
        // Each character starts from 40, so the expected 50 does not depend on earlier favour, and
        // a button tied to the wrong character would leave this one at 40.
        SetLike(c.npc, 40);
        c.button->GetNode()->SetActive(true);  // a developer build's template shows them
        c.button->Click();
        EXPECT_EQ(Npc(c.npc).Like(), 50) << Npc(c.npc).Name();
    }
}

TEST_F(RoleInfoPanelTest, TheSheetWithTheLongestShippedTexts) {
    std::vector<int32_t> talents;
    StartWithTalents(talents);
    SetLike(NPCType::Boss, 100);
    SetLike(NPCType::Gangs, 60);
    // The longest perks: the job whose texts are the longest, at level 2.
    const JobSetting* longest = &Data().jobList.front();
    for (const JobSetting& row : Data().jobList)
        if (row.jobDes.value_or("").size() > longest->jobDes.value_or("").size()) longest = &row;
    // Only the job id and its level are changed in the record; the talents of the run stay as they
    // were.
    RoleRecord().mutable_curjob()->set_jobid(CommonUtil::ToInt32(longest->id));
    RoleRecord().mutable_curjob()->set_unlockcount(2);
    RoleInfoPanel* sheet = OpenFromHome();
    ASSERT_NE(sheet, nullptr);
    Run(0.6f);
    screentest::ExpectTextsFit(sheet->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "role_sheet.png");
    EXPECT_GT(pixels.w, 0);

    // Every shipped talent's texts fit the talent boxes.
    for (size_t first = 0; first < Data().talentList.size(); first += RoleInfoPanel::TalentCount) {
        // Closed before the list is changed, because the sheet takes its talents from the record
        // when it opens.
        CloseSheet(sheet);
        RoleRecord().clear_talentlist();
        for (size_t i = first; i < first + RoleInfoPanel::TalentCount && i < Data().talentList.size(); ++i)
            RoleRecord().add_talentlist(CommonUtil::ToInt32(Data().talentList[i].id));
        sheet = OpenFromHome();
        ASSERT_NE(sheet, nullptr);
        screentest::ExpectTextsFit(sheet->GetNode());
    }
}

}  // namespace
