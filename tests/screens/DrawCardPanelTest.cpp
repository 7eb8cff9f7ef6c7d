// The draw screen over the shipped tables with scripted draws: the cards dealt into the bag and
// the rows, the SSR card's fate and sanity, the cheat, the ten-draw perks, the doubling video, the
// close (totals, events, stopped spins, the save); and the picture of a ten-draw.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "game/data/GameRandom.h"
#include "game/data/SDKManager.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/DrawCardSingle.h"
#include "game/model/PlayerProxy.h"
#include "game/story/DrawCardPanel.h"
#include "proto/SaveData.pb.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/screens/CardViewFixture.h"

namespace {

constexpr float kSSR = 0.f;      // a pick that gives the SSR card, first in the table
constexpr float kOther = 0.5f;   // a pick in the middle of the other cards
constexpr float kLucky = 0.f;    // a chance that comes true
constexpr float kUnlucky = 1.f;  // one that does not

class DrawCardPanelTest : public CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        Install();
        Role().mutable_san()->set_value(50);
        manager.RecordOpenRequests(true);
        EventCenter::AddListener(EventDef::ItemEffect, EventCenter::Handler([this](const eng::Args& args) { effects.push_back(args); }));
    }
    // The listener captures this fixture and the event centre is static, so a listener left behind
    // would be called on a destroyed object. The base class is torn down last, in the reverse
    // order of SetUp.
    void TearDown() override {
        EventCenter::RemoveAllListener(EventDef::ItemEffect);
        manager.RecordOpenRequests(false);
        CardViewFixture::TearDown();
    }

    static ProtoBuf::RoleData& Role() { return *DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role(); }
    // Returns a reference into the live rule table, so a test switches a rule on by assigning to
    // it before the draw.
    static float& RoleValue(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
    // Replaces the random source with one that answers from these queues, so the values must stand
    // in the order in which the screen asks for them. A normal draw takes one value for each card
    // and then one for the sanity chance, which makes eleven for a ten-draw. The indices serve
    // picks made by position, such as the extra card at the close.
    static void Script(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }
    // Opens a draw of `count` cards and deals them all.
    DrawCardPanel* Draw(int32_t count) {
        DrawCardPanel* panel = manager.OpenPanel<DrawCardPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                                DrawCardPanel::MakeArgs(count));
        // Three seconds are enough to deal ten cards. A panel that did not open goes back as null
        // for the caller's ASSERT.
        if (panel) engine.Step(180, 1.f / 60);
        return panel;
    }
    static std::vector<size_t> RowSizes(const DrawCardPanel& panel) {
        std::vector<size_t> sizes;
        for (eng::Node* row : panel.rowContentList) {
            size_t open = 0;
            // A view that hangs in the row but is closed does not count; adding the bool gives 1
            // or 0.
            for (const DrawCardSingle* card : row->GetComponentsInChildren<DrawCardSingle>()) open += card->IsOpen();
            sizes.push_back(open);
        }
        return sizes;
    }
    // Sums over the entries, so a card spread over several of them is still counted in full.
    static int32_t InBag(int32_t id) {
        int32_t count = 0;
        for (const auto& entry : Role().bag())
            if (entry.id() == id) count += entry.itemcount();
        return count;
    }
    static int32_t Achieved(int32_t id) {
        for (const auto& entry : DataManager::Instance().saveData()->playermodel().achievelist())
            if (entry.settingid() == id) return entry.count();
        // -1 tells a missing record from one that stands at 0.
        return -1;
    }
    // The sanity change the screen reported when it closed, if it did.
    std::optional<int32_t> ReportedSanity() const {
        // The first sanity report wins, so a test that closes a second draw has to clear effects
        // before it, or it would read the old report.
        for (const eng::Args& args : effects)
            if (eng::Arg<ItemUseEffectType>(args, 0, "test") == ItemUseEffectType::San) return eng::Arg<int32_t>(args, 1, "test");
        return std::nullopt;
    }
    std::vector<eng::Args> effects;
};

}  // namespace

TEST_F(DrawCardPanelTest, ATenDrawWithTwoSSRCardsDealsRowsOfFourAndPaysFateAndSanity) {
    const float fate = DataManager::PlayerProxy->FateCount();
    // Cards one and three are SSR, the other eight are the same middle card, and the last value
    // lets the sanity chance come true: 50 + 2 * 5 = 60.
    Script({kSSR, kOther, kSSR, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kLucky});
    DrawCardPanel* panel = Draw(10);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RowSizes(*panel), (std::vector<size_t>{4, 4, 2}));
    EXPECT_EQ(InBag(101), 2);
    EXPECT_EQ(Role().bag_size(), 2) << "two kinds of card: the SSR and the one in the middle";
    EXPECT_EQ(Role().perdaytendrawtimes(), 1);
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), fate + 1.f);
    EXPECT_TRUE(panel->fateContent->ActiveSelf());
    EXPECT_EQ(panel->txt_fateCount->GetText(), "+1");
    EXPECT_EQ(Achieved(1013), 1) << "双黄";
    EXPECT_FLOAT_EQ(Role().san().value(), 60.f) << "5 for each SSR card";
    // The picture's ending tells the kind of draw: _g with an SSR card, _b without one and _qzs
    // for the cheat.
    EXPECT_EQ(Picture(panel->img_guang1), "bg_guang_1_g");
    EXPECT_EQ(Picture(panel->img_rotate2), "bg_rotate_2_g");
    EXPECT_TRUE(panel->ps_light->IsEmitting());
    EXPECT_TRUE(panel->btn_adDouble->GetNode()->ActiveSelf());
    EXPECT_TRUE(panel->btn_control->Interactable());

    // The close reports and adds up: the sanity change of 10 goes out as an ItemEffect event, and
    // the totals take in two SSR cards and ten cards drawn.
    panel->btn_control->Click();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(ReportedSanity(), 10);
    EXPECT_EQ(Role().totalssr(), 2);
    EXPECT_EQ(Role().totaldrawcardtime(), 10);
    EXPECT_FALSE(panel->ps_light->IsPlaying());
}

TEST_F(DrawCardPanelTest, ADrawWithoutSSRSitsInTheSecondRowAndMayCostSanityDownToZeroWithoutEndingTheRun) {
    // Without an SSR card the same lucky chance works the other way: it takes 1 for the single
    // card, from 50 to 49.
    Script({kOther, kLucky});
    DrawCardPanel* panel = Draw(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RowSizes(*panel), (std::vector<size_t>{0, 1, 0}));
    EXPECT_FALSE(panel->btn_adDouble->GetNode()->ActiveSelf());
    EXPECT_FALSE(panel->fateContent->ActiveSelf());
    EXPECT_EQ(Picture(panel->img_guang1), "bg_guang_1_b");
    EXPECT_EQ(Picture(panel->img_rotate2), "bg_rotate_2_g") << "the plain draw keeps the gold second spin";
    EXPECT_FLOAT_EQ(Role().san().value(), 49.f);
    EXPECT_EQ(Role().perdayonedrawtimes(), 1);
    panel->btn_control->Click();
    EXPECT_EQ(ReportedSanity(), -1);

    // Sanity 3 and 2 lost per card: a ten-draw leaves 0, reports 0, and ends nothing.
    effects.clear();
    Role().mutable_san()->set_value(3);
    // Ten cards at -2 would take 20 from a sanity of 3; the value stops at 0 instead of -17, and
    // the run goes on.
    RoleValue(RoleHiddenValue::DoNotGetSSRToReduceSanValue) = -2;
    Script({kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kLucky});
    panel = Draw(10);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Role().san().value(), 0.f);
    EXPECT_FALSE(DataManager::Instance().IsRunEnded());
    panel->btn_control->Click();
    EXPECT_EQ(ReportedSanity(), 0) << "the second draw reports its own change only";
}

TEST_F(DrawCardPanelTest, TheFraudstersCheatDealsTenCopiesOfOneCardUnderItsOwnGlow) {
    Role().mutable_curjob()->set_jobid(1004);
    RoleValue(RoleHiddenValue::CheatRate) = 1;
    RoleValue(RoleHiddenValue::CheatCount) = 4;
    const float fate = DataManager::PlayerProxy->FateCount();
    // Three values serve the whole ten-draw, since the cheat picks one card and copies it. The
    // kSSR value takes the first of the cards left to the cheat, which here is an SR card.
    Script({kLucky, kSSR, kLucky});  // the cheat's chance, its pick, the sanity chance
    DrawCardPanel* panel = Draw(10);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->draw.cardList.size(), 10u);
    const int32_t card = panel->draw.cardList.front();
    EXPECT_EQ(std::vector<int32_t>(10, card), panel->draw.cardList);
    EXPECT_EQ(Item(card).config->classis, "SR") << "level 4 leaves only the SR cards";
    EXPECT_EQ(InBag(card), 10);
    EXPECT_EQ(Picture(panel->img_guang1), "bg_guang_1_qzs");
    EXPECT_FALSE(panel->ps_light->IsEmitting());
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), fate);
    EXPECT_FLOAT_EQ(Role().san().value(), 40.f) << "the no-SSR rule: 1 per card";

    // The video doubles the dealt cards once; a second reward or another kind adds nothing.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::UnlockNewJob, std::nullopt));
    EXPECT_TRUE(panel->btn_adDouble->GetNode()->ActiveSelf());
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    // Ten cards and ten more make 20; a second doubling would push the count past that.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    EXPECT_EQ(InBag(card), 20);
    EXPECT_FALSE(panel->btn_adDouble->GetNode()->ActiveSelf());
    for (const DrawCardSingle* shown : panel->curSingleCardList) EXPECT_TRUE(shown->obj_double->ActiveSelf());
    panel->btn_control->Click();
    // The closed panel object still exists, so a listener it had left registered would double the
    // bag again.
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    EXPECT_EQ(InBag(card), 20) << "the closed screen hears no more rewards";
}

TEST_F(DrawCardPanelTest, TheDoubleMarksGoOnlyOnTheCardsDealtWhenTheRewardComes) {
    Script({kSSR, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kUnlucky});
    // Opened without Draw, which would run the dealing to its end before the reward could come.
    DrawCardPanel* panel = manager.OpenPanel<DrawCardPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                            DrawCardPanel::MakeArgs(10));
    ASSERT_NE(panel, nullptr);
    engine.Step(20, 1.f / 60);  // two cards and a bit
    EXPECT_FALSE(panel->btn_control->Interactable()) << "no closing while the cards are dealt";
    // Taken before the reward, as the dealing goes on afterwards. The two asserts make sure that
    // there are cards on both sides of the line; with 0 or 10 dealt, the loop below would test one
    // side only.
    const size_t dealt = panel->curSingleCardList.size();
    ASSERT_GT(dealt, 0u);
    ASSERT_LT(dealt, 10u);
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::DoubleCard, std::nullopt));
    engine.Step(180, 1.f / 60);
    ASSERT_EQ(panel->curSingleCardList.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(panel->curSingleCardList[i]->obj_double->ActiveSelf(), i < dealt) << i;
    EXPECT_EQ(InBag(101), 2) << "the whole draw is doubled";
}

TEST_F(DrawCardPanelTest, TheTenDrawPerksComeAtTheCloseAndTheScreenLeavesNoSpinBehind) {
    RoleValue(RoleHiddenValue::IsExtraCard) = 1;
    RoleValue(RoleHiddenValue::IsCanBaiPiao) = 1;
    // Set so that its use can be seen: the flag drops with this draw and comes back at the close
    // through the 0.1 chance. Without the drop, the check after the close would prove nothing.
    DataManager::RoleProxy->SetIsNextTenDrawFree(true);
    // Ten picks and the sanity chance; at the close the extra card's pick and the free chance.
    Script({kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kUnlucky, 0.1f}, {0});
    DrawCardPanel* panel = Draw(10);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(DataManager::RoleProxy->IsNextTenDrawFree()) << "the free ten-draw is used up";
    // Read before the close, as the later comparison needs the angle at which the spins stopped.
    // rotation2 turns the other way at the same speed, hence -turned below.
    const float turned = panel->rotation1->Transform().LocalRotationZ();
    EXPECT_NE(turned, 0.f) << "the glow spins";

    panel->btn_control->Click();
    EXPECT_TRUE(DataManager::RoleProxy->IsNextTenDrawFree());
    auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_content->GetText(), DrawCardPanel::ExtraCardText);

    // Another second of frames would move the angles if a tween were still running on the closed
    // screen.
    engine.Step(60, 1.f / 60);
    EXPECT_EQ(panel->rotation1->Transform().LocalRotationZ(), turned) << "the pooled screen's spins were stopped";
    EXPECT_EQ(panel->rotation2->Transform().LocalRotationZ(), -turned);
    ProtoBuf::SaveData saved;
    // Reads the file itself, as the data in memory would show the total whether or not it was
    // written.
    std::ifstream file(SavePath(), std::ios::binary);
    ASSERT_TRUE(saved.ParseFromIstream(&file));
    EXPECT_EQ(saved.rolemodel().role().totaldrawcardtime(), 10) << "the close wrote the save";
}

TEST_F(DrawCardPanelTest, TheSkipSwitchDealsAtOnceAndIsKeptInTheSettings) {
    // The setting has to be in place before the screen opens, because the ten cards are dealt
    // during the opening and no frame is stepped here.
    DataManager::Instance().saveData()->mutable_playermodel()->mutable_gamesetting()->set_isoverdrawanimation(true);
    // Leaves just the sounds of this draw in the record, so the search for se_cardSlep can't hit
    // an older one.
    eng::Audio::Recording()->Clear();
    Script({kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kOther, kUnlucky});
    DrawCardPanel* panel = manager.OpenPanel<DrawCardPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                            DrawCardPanel::MakeArgs(10));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isOverDrawAnimation->IsOn());
    EXPECT_EQ(panel->curSingleCardList.size(), 10u) << "all dealt as the screen opens";
    EXPECT_TRUE(panel->btn_control->Interactable());
    for (const auto& record : eng::Audio::Recording()->Records()) EXPECT_NE(record.clip, "se_cardSlep");
    panel->isOverDrawAnimation->SetIsOn(false);
    EXPECT_FALSE(DataManager::Instance().saveData()->playermodel().gamesetting().isoverdrawanimation());
    panel->btn_control->Click();
}

TEST_F(DrawCardPanelTest, WithoutTheRCardsNoRCardIsDrawn) {
    DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::DisappearR] = 1;
    // A seeded source instead of a script: ten ten-draws make a hundred picks spread by the
    // generator, and the fixed seed repeats them on the next test run.
    GameRandom::SetSeed(5);
    for (int i = 0; i < 10; ++i) {
        DrawCardPanel* panel = Draw(10);
        ASSERT_NE(panel, nullptr);
        for (int32_t id : panel->draw.cardList) EXPECT_NE(Item(id).config->classis, "R") << id;
        panel->btn_control->Click();
    }
}

// A ten-draw with an SSR card, kept in the build tree (screenshots/draw_ten.png): the gold glow
// behind three rows of cards, the fate badge and the two buttons.
TEST_F(DrawCardPanelTest, TheTenDrawPicture) {
    // The values spread the picks over the table to show different cards; the first gives the SSR
    // card and the last keeps the sanity chance from coming true.
    Script({kSSR, 0.2f, 0.35f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.97f, 0.45f, kUnlucky});
    DrawCardPanel* panel = Draw(10);
    ASSERT_NE(panel, nullptr);
    screentest::ExpectTextsFit(panel->GetNode());
    engine->RenderFrame();
    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(engine->GetRenderer().SavePng((shots / "draw_ten.png").string()));
    const eng::Renderer::Pixels pixels = engine->GetRenderer().ReadPixels();
    const uint32_t button = pixels.At(940, 1830);
    // A pixel holds red in its top byte and blue in bits 8 to 15; ember means red more than 80
    // above blue.
    EXPECT_GT(static_cast<int>(button >> 24 & 0xff), static_cast<int>(button >> 8 & 0xff) + 80) << "the keep button is ember";
}
