// The intro comic opened from the shipped template right after a run started: the twelve
// pictures, the start money and fate it hands the run, the intro dialogue that comes first
// while it is due, and a picture of its first page.
#include <gtest/gtest.h>

#include "framework/ScreenFixture.h"
#include "game/framework/AudioManager.h"
#include "game/story/ComicPanel.h"
#include "tests/screens/RunSetUpFixture.h"

namespace {

// A stand-in for the tutorial dialogue: it only has to open.
class StandInDialogue : public PanelBase {
    ENG_COMPONENT(StandInDialogue)
};

class ComicPanelTest : public RunSetUpFixture {
protected:
    // A new run of the mode, then the comic as the set-up opens it.
    ComicPanel* StartRun(int32_t mode) {
        Data().NewGame(1001, {}, mode);
        manager.RecordOpenRequests(true);
        return manager.OpenPanel<ComicPanel>(Layer(PanelType::HitPanel), true, {});
    }
    void FinishIntroDialogue() {
        for (ProtoBuf::DialogGuideData& entry : *Player().mutable_dialogguidedatalist())
            if (entry.settingid() == ComicPanel::IntroDialogue) entry.set_status(2);
    }
    static void PressThrough(ComicPanel& comic) {
        for (int press = 0; press < 12; ++press) comic.btn_next->Click();
    }
    static float Alpha(const eng::Image* image) { return eng::Color(image->GetColor()).a; }
    static float Fate() { return DataManager::PlayerProxy->FateCount(); }
    int32_t Money() { return RoleRecordPtr()->money(); }
};

}  // namespace

TEST_F(ComicPanelTest, TwelvePressesShowTheOtherElevenPicturesAndTheTwelfthCloses) {
    FinishIntroDialogue();
    ComicPanel* comic = StartRun(0);
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->index, 0);
    EXPECT_EQ(comic->pageIndex, 1);
    EXPECT_TRUE(comic->page1Content->ActiveSelf());
    EXPECT_FALSE(comic->page2Content->ActiveSelf());
    for (int press = 1; press <= 11; ++press) {
        SCOPED_TRACE(press);
        const eng::Image* before = (comic->pageIndex == 1 ? comic->page1List : comic->page2List)[comic->index];
        engine.Step(6, 1.f / 60);  // a tap a tenth of a second in
        comic->btn_next->Click();
        EXPECT_EQ(comic->pageIndex, press < 6 ? 1 : 2);
        EXPECT_EQ(comic->index, press < 6 ? press : press - 6);
        EXPECT_EQ(comic->page1Content->ActiveSelf(), press < 6);
        EXPECT_EQ(comic->page2Content->ActiveSelf(), press >= 6);
        // The tap finished the fade of the picture before it, but not its slide; the first
        // picture of a page fades on.
        if (press != 1 && press != 7) {
            EXPECT_FLOAT_EQ(Alpha(before), 1);
            EXPECT_NE(before->Transform().LocalPosition().x + before->Transform().LocalPosition().y, 0);
        } else {
            EXPECT_LT(Alpha(before), 1);
        }
    }
    const eng::Image* last = comic->page2List[5];
    engine.Step(40, 1.f / 60);
    EXPECT_FLOAT_EQ(Alpha(last), 1);
    EXPECT_EQ(last->Transform().LocalPosition(), (eng::Vec3{0, 0, 0})) << "it slid into its slot";
    EXPECT_TRUE(comic->IsOpen());
    comic->btn_next->Click();
    EXPECT_FALSE(comic->IsOpen());
    // Put back for the next run: first page, every picture hidden at its starting place.
    EXPECT_TRUE(comic->page1Content->ActiveSelf());
    EXPECT_FALSE(comic->page2Content->ActiveSelf());
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Alpha(comic->page2List[i]), 0);
        EXPECT_EQ(comic->page2List[i]->Transform().LocalPosition(), comic->_page2Pos[i]);
    }
}

TEST_F(ComicPanelTest, OnceTheIntroDialogueIsDoneTheComicGivesTheModesMoneyAndTheFate) {
    FinishIntroDialogue();
    struct Case {
        int32_t mode;
        bool dailyPass;
        int32_t money;
        float fate;
    };
    for (const Case& c : {Case{0, false, 100, 0.1f}, Case{1, false, 200, 0.1f}, Case{2, false, 0, 0.1f},
                          Case{3, false, 300, 0.1f}, Case{0, true, 100, 0.2f}}) {
        SCOPED_TRACE(c.mode);
        Player().set_isbuyhappycard(c.dailyPass);
        ComicPanel* comic = StartRun(c.mode);
        ASSERT_NE(comic, nullptr);
        const int32_t money = Money();
        const float fate = Fate();
        PressThrough(*comic);
        EXPECT_EQ(Money() - money, c.money);
        EXPECT_NEAR(Fate() - fate, c.fate, 1e-5);
        // The comic marks the pass's gift of the run as due (2); the home screen it opens pays it (1).
        EXPECT_EQ(RoleRecordPtr()->ishappyplaycardget(), c.dailyPass ? 1 : 0);
        EXPECT_EQ(Requests("EventHappenPanel").size(), c.dailyPass ? 1u : 0u);
        const std::vector<eng::Args> home = Requests("ScorePanel");
        ASSERT_EQ(home.size(), 1u);
        EXPECT_EQ(eng::Arg<ProtoBuf::RoleData*>(home[0], 0, "test"), RoleRecordPtr());
        EXPECT_TRUE(Requests("DialoguePanel").empty());
        EXPECT_TRUE(AudioManager::Instance().isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home));
    }
}

TEST_F(ComicPanelTest, WhileTheIntroDialogueIsDueItOpensAndTheRunGetsNoStartFromTheComic) {
    eng::Node* stand = eng::Node::Create("DialoguePanel");
    stand->AddComponent<StandInDialogue>();
    ObjectPoolManager::Instance().SaveObject(PoolType::DialoguePanel, stand, false);
    ComicPanel* comic = StartRun(0);
    ASSERT_NE(comic, nullptr);
    const int32_t money = Money();
    const float fate = Fate();
    PressThrough(*comic);
    ASSERT_EQ(Requests("DialoguePanel").size(), 1u);
    EXPECT_TRUE(manager.OpenedPanel(PoolType::DialoguePanel));
    EXPECT_EQ(DataManager::PlayerProxy->GetDialogGuideStatus(ComicPanel::IntroDialogue), 1);
    EXPECT_EQ(Money(), money);
    EXPECT_FLOAT_EQ(Fate(), fate);
    EXPECT_EQ(Requests("ScorePanel").size(), 1u) << "the home screen opens under the dialogue";
}

// The first page with its six pictures shown, kept in the build tree (screenshots/comic_page1.png):
// the arrival in six panels on the night ground, and the hint to tap on.
TEST_F(ComicPanelTest, TheFirstPagePictureShowsItsSixPanels) {
    ComicPanel* comic = StartRun(0);
    ASSERT_NE(comic, nullptr);
    for (int press = 0; press < 5; ++press) comic->btn_next->Click();
    engine.Step(40, 1.f / 60);
    screentest::ExpectTextsFit(comic->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "comic_page1.png");
    const auto ground = Colour(pixels, {540, 960});  // the gutter between the columns
    for (const eng::Image* picture : comic->page1List) {
        const auto inside = Colour(pixels, screentest::ScreenPoint(picture) + eng::Vec2{0, 150});
        EXPECT_NE(inside, ground) << picture->GetNode()->Name() << " is drawn";
        // The frame's frost rim on the panel's left edge.
        const auto corners = picture->Transform().WorldCorners();
        const eng::Vec3 edge = eng::Camera::Main()->WorldToScreenPoint({corners[0].x, (corners[0].y + corners[2].y) / 2, 0});
        const auto rim = Colour(pixels, {edge.x + 14, edge.y});
        EXPECT_GT(rim[2], 150) << picture->GetNode()->Name();
    }
}
