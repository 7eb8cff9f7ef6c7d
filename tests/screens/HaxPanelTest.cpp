// The blessing choice over the shipped run: opened by the morning report of day 10 and again by
// the home screen while offers wait, choosing by tap, the re-roll for fate, what reaches the save
// file, and a picture of three offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/data/setting/HaxSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/EventCenter.h"
#include "game/home/NewDayPanel.h"
#include "game/model/NewDayInfo.h"
#include "game/story/HaxPanel.h"
#include "game/story/HaxSingle.h"
#include "tests/screens/HomeScreenFixture.h"
#include "tests/screens/RoleRecordReads.h"

namespace {

// The bag item that blessing 17 hands out in the tests below.
constexpr int32_t kCoal = 114;

// Offers live in the role's record and the panel draws them from there. Tests write the record
// first, then open the panel, and afterwards compare the views, the record and the save file.
class HaxPanelTest : public HomeScreenFixture {
protected:
    // Pending offers of these blessings, each still open to a re-roll.
    static void Offer(std::initializer_list<int32_t> ids) {
        // Clearing first makes the record hold just these ids, in the order given, so the first id
        // is the offer in slot 0.
        RoleRecord().clear_haxchooselist();
        for (int32_t id : ids) {
            ProtoBuf::HaxChooseData* offer = RoleRecord().add_haxchooselist();
            offer->set_haxid(id);
            // This flag allows a re-roll; it turns false once the offer has used it.
            offer->set_iscanrandom(true);
        }
    }
    static void SetFate(float fate) { DataManager::GetPlayerModel()->set_fatecount(fate); }
    HaxPanel* OpenChoice() {
        // The panel gets no arguments and reads the waiting offers from the record, so Offer has
        // to come before this call. The 30 steps give it half a second to open.
        HaxPanel* panel = manager.OpenPanel<HaxPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, {});
        engine.Step(30, 1.f / 60);
        return panel;
    }
    HaxPanel* Choice() { return dynamic_cast<HaxPanel*>(manager.OpenedPanel(PoolType::HaxPanel)); }
    static std::vector<HaxSingle*> Offers(HaxPanel* panel) {
        std::vector<HaxSingle*> views;
        // Walks the slots in order, so that index i of the result matches offer i of the record.
        for (eng::Node* slot : panel->contentList)
            for (HaxSingle* view : Views<HaxSingle>(slot)) views.push_back(view);
        return views;
    }
    // The id must belong to a shipped row, as the looked-up row is used unchecked; a row without a
    // name gives an empty text.
    static std::string Name(int32_t id) { return DataManager::ReturnSettingByid<HaxSetting>(id)->haxName.value_or(""); }
    // Taps the offer's re-roll and confirms the dialog.
    void Reroll(HaxSingle* view) {
        view->btn_random->Click();
        // The dialog appears even when the fate is too low, because the amount is checked after
        // confirming. That lets the same helper drive both the paid and the refused re-roll.
        auto* confirm = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->txt_content->GetText(), "确定花费50命运之砂进行重随吗？");
        engine.Step(30, 1.f / 60);
        confirm->btn_confirm->Click();
    }
    // Lists the blessings in the order they were taken, which the tests compare along with the
    // ids.
    static std::vector<int32_t> Held(const ProtoBuf::RoleData& role) {
        std::vector<int32_t> ids;
        for (const ProtoBuf::HaxData& hax : role.haxstatuslist()) ids.push_back(hax.haxid());
        return ids;
    }
};

}  // namespace

// Covers the three ways the choice can stand when the home screen opens: just offered by the
// morning report, dismissed, and left waiting.
TEST_F(HaxPanelTest, TheMorningOfDayTenOffersThreeBlessingsAndTheHomeScreenReopensThemUntilTaken) {
    WorldRecord().set_day(10);
    SetFate(57.9f);
    ASSERT_NE(Open(), nullptr);
    NewDayInfo morning;
    // Marks the report as that of a new day; closing it then leads to the choice.
    morning.isNewDay = true;
    NewDayPanel* report = manager.OpenPanel<NewDayPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true, NewDayPanel::MakeArgs(morning));
    ASSERT_NE(report, nullptr);
    engine.Step(30, 1.f / 60);
    report->btn_close->Click();
    engine.Step(30, 1.f / 60);

    HaxPanel* choice = Choice();
    ASSERT_NE(choice, nullptr) << "the report's close opens the choice";
    ASSERT_EQ(RoleRecord().haxchooselist_size(), 3);
    const std::vector<HaxSingle*> views = Offers(choice);
    ASSERT_EQ(views.size(), 3u);
    for (size_t i = 0; i < views.size(); ++i) {
        // The expected id comes from the record, since the game picks the three offers itself. The
        // loop checks that the views follow the record slot by slot.
        const int32_t id = RoleRecord().haxchooselist(static_cast<int>(i)).haxid();
        EXPECT_TRUE(views[i]->GetNode()->IsChildOf(choice->contentList[i])) << "offer " << i << " in slot " << i;
        EXPECT_EQ(views[i]->txt_title->GetText(), Name(id));
        EXPECT_EQ(views[i]->img_icon->GetSprite().name, "img_rg_item_" + std::to_string(id));
        EXPECT_TRUE(views[i]->btn_random->GetNode()->ActiveSelf());
    }
    // The fate of 57.9 is cut down and not rounded, so the player never sees more than can be
    // spent.
    EXPECT_EQ(choice->txt_fateCount->GetText(), "57");

    // Closed without a choice, the offers are gone, in the file too: the home screen opens alone.
    choice->Closed();
    EXPECT_EQ(RoleRecord().haxchooselist_size(), 0);
    // The record is already empty here, but the file follows with the next step.
    engine.Step();
    EXPECT_EQ(screentest::RoleOnDisk(SavePath()).haxchooselist_size(), 0);
    Home()->Closed();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Choice(), nullptr);

    // Offers left waiting (the program stopped before a choice) reopen the choice with the home screen.
    Home()->Closed();
    // Written while the home screen is closed, which is the state a stopped program would find on
    // its next start.
    Offer({1, 2, 3});
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Offers(Choice()).size(), 3u);
}

// Takes a one-day blessing and then a lasting one, to show that the second is added to the first
// and that each brings just its own effect.
TEST_F(HaxPanelTest, TappingAnOfferTakesItClosesTheChoiceAndDropsTheOthersForGood) {
    ASSERT_NE(Open(), nullptr);
    Offer({17, 1, 2});  // 10 coal for a day; 30 more income for the run; ...
    // Coal and income are noted before the choice, because the checks go by the difference and not
    // by fixed totals.
    const int32_t coal = screentest::InBag(RoleRecord(), kCoal);
    const float income = Hidden(RoleHiddenValue::AmountOfMoneyPerDay);
    HaxPanel* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> heard;
    for (EventDef e : {EventDef::RoleBagDataChange, EventDef::RoleDataChange, EventDef::WorldDataChange})
        EventCenter::AddListener(e, EventCenter::Handler([&heard, e](const eng::Args&) { heard.emplace_back(EnumName(e)); }));

    // Offer 0 is blessing 17, the coal one. The checks on the record follow without a step, so the
    // tap has to do its work at once.
    Offers(choice)[0]->btn_chooseThis->Click();
    EXPECT_FALSE(choice->IsOpen());
    // The exact list fixes both the order of the three events and that each is raised once for a
    // choice.
    EXPECT_EQ(heard, (std::vector<std::string>{"RoleBagDataChange", "RoleDataChange", "WorldDataChange"}));
    // The handlers hold a reference to the local list, so they must be gone before the test ends.
    for (EventDef e : {EventDef::RoleBagDataChange, EventDef::RoleDataChange, EventDef::WorldDataChange}) EventCenter::RemoveAllListener(e);
    EXPECT_EQ(screentest::InBag(RoleRecord(), kCoal), coal + 10);
    EXPECT_EQ(Held(RoleRecord()), std::vector<int32_t>{17});
    // One day remains for the coal blessing, while the lasting one taken later in this test
    // carries -1, meaning it does not run out.
    EXPECT_EQ(RoleRecord().haxstatuslist(0).haxremaintime(), 1);
    EXPECT_FLOAT_EQ(Hidden(RoleHiddenValue::AmountOfMoneyPerDay), income) << "the coal blessing has no influence";
    EXPECT_EQ(RoleRecord().haxchooselist_size(), 0);
    // The save file is written on the step, so it is read only after this.
    engine.Step();
    const ProtoBuf::RoleData saved = screentest::RoleOnDisk(SavePath());
    EXPECT_EQ(Held(saved), std::vector<int32_t>{17});
    EXPECT_EQ(saved.haxchooselist_size(), 0);
    EXPECT_EQ(screentest::InBag(saved, kCoal), coal + 10);

    // A lasting blessing chosen at the next occasion joins the first, with its influence.
    Offer({1, 2, 3});
    choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    Offers(choice)[0]->btn_chooseThis->Click();
    EXPECT_EQ(Held(RoleRecord()), (std::vector<int32_t>{17, 1}));
    EXPECT_EQ(RoleRecord().haxstatuslist(1).haxremaintime(), -1);
    EXPECT_FLOAT_EQ(Hidden(RoleHiddenValue::AmountOfMoneyPerDay), income + 30);
    // Sends the event a tap would cause, after the panel has closed. Had the panel kept listening,
    // blessing 2 would join the list.
    EventCenter::Call(EventDef::ChooseHax, eng::Args{int32_t{2}});
    EXPECT_EQ(Held(RoleRecord()), (std::vector<int32_t>{17, 1})) << "a closed choice hears no more";
}

// Starts with exactly the price, so the first re-roll brings the fate to 0 and the next one has to
// be refused.
TEST_F(HaxPanelTest, AReRollCostsFiftyFateOnceAndOnlyForItsOwnOffer) {
    ASSERT_NE(Open(), nullptr);
    Offer({1, 2, 3});
    // Puts the three offers on the list of blessings already shown, as they would be when the game
    // itself had offered them.
    for (int32_t id : {1, 2, 3}) RoleRecord().add_alreadyshowuphaxlist(id);
    SetFate(50);
    HaxPanel* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    std::vector<HaxSingle*> views = Offers(choice);
    ASSERT_EQ(views.size(), 3u);

    Reroll(views[1]);
    // A reference into the record, not a copy: it reads the new id in place and is good only while
    // the offer list stands.
    const ProtoBuf::HaxChooseData& rerolled = RoleRecord().haxchooselist(1);
    EXPECT_NE(rerolled.haxid(), 2);
    EXPECT_FALSE(rerolled.iscanrandom());
    // The view taken before the re-roll is read again, so the panel has to update it in place and
    // not build a new one.
    EXPECT_EQ(views[1]->txt_title->GetText(), Name(rerolled.haxid()));
    EXPECT_EQ(views[1]->img_icon->GetSprite().name, "img_rg_item_" + std::to_string(rerolled.haxid()));
    EXPECT_FALSE(views[1]->btn_random->GetNode()->ActiveSelf());
    EXPECT_TRUE(views[0]->btn_random->GetNode()->ActiveSelf());
    EXPECT_TRUE(views[2]->btn_random->GetNode()->ActiveSelf());
    // The price equals the balance: 50 - 50 = 0, so the check must accept an equal amount.
    EXPECT_FLOAT_EQ(DataManager::PlayerProxy->FateCount(), 0.f) << "exactly 50 is enough";
    EXPECT_EQ(choice->txt_fateCount->GetText(), "0") << "the count follows the payment";
    engine.Step();
    const ProtoBuf::RoleData saved = screentest::RoleOnDisk(SavePath());
    // Stops the test when the list is short, since the lines below index into it.
    ASSERT_EQ(saved.haxchooselist_size(), 3);
    EXPECT_EQ(saved.haxchooselist(1).haxid(), rerolled.haxid());
    EXPECT_FALSE(saved.haxchooselist(1).iscanrandom());

    // Short of fate: the notice, and nothing changes.
    Reroll(views[0]);
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"命运之砂数量不足！"});
    // The refused offer keeps its id, its name and its re-roll button, so the player can try again
    // after earning more fate.
    EXPECT_EQ(RoleRecord().haxchooselist(0).haxid(), 1);
    EXPECT_EQ(views[0]->txt_title->GetText(), Name(1));
    EXPECT_TRUE(views[0]->btn_random->GetNode()->ActiveSelf());

    // Copied before the tap, because choosing empties the offer list and the reference above would
    // point at a removed entry.
    const int32_t chosen = rerolled.haxid();
    views[1]->btn_chooseThis->Click();
    EXPECT_EQ(Held(RoleRecord()), std::vector<int32_t>{chosen}) << "the re-rolled blessing is the one taken";
}

// Three offers with the longest effect text (screenshots/blessing_choice.png): the dimmed home
// under the panel, three steel plates with violet rims, each medallion in its glow, the name and
// effect beside it, the steel re-roll and the ember choose buttons.
TEST_F(HaxPanelTest, ThePictureOfThreeOffersAndEveryShippedBlessingFits) {
    ASSERT_NE(Open(), nullptr);
    SetFate(1234);
    const std::vector<HaxSetting>& rows = Data().haxList;
    // Goes through the whole table three rows at a time. The inner limit covers a last group that
    // is not full: 7 rows would give groups of 3, 3 and 1.
    for (size_t i = 0; i < rows.size(); i += 3) {
        RoleRecord().clear_haxchooselist();
        for (size_t k = i; k < std::min(rows.size(), i + 3); ++k) {
            ProtoBuf::HaxChooseData* offer = RoleRecord().add_haxchooselist();
            offer->set_haxid(CommonUtil::ToInt32(rows[k].id));
            offer->set_iscanrandom(true);
        }
        HaxPanel* choice = OpenChoice();
        ASSERT_NE(choice, nullptr);
        // Checked for each group, so a blessing whose text is too long for its plate fails here,
        // whatever its place in the table.
        screentest::ExpectTextsFit(choice->GetNode());
        choice->Closed();
    }

    // Set after the loop, whose last group would otherwise still decide what the picture shows.
    Offer({33, 18, 13});
    HaxPanel* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    engine.Step(60, 1.f / 60);  // the glows a second into their fade
    screentest::ExpectTextsFit(choice->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "blessing_choice.png");
    const std::vector<HaxSingle*> views = Offers(choice);
    ASSERT_EQ(views.size(), 3u);
    // Sampled off the button's middle height. Ember is again red at least 80 above blue, and
    // steel, below, is blue above red.
    const auto choose = screentest::ColourAt(pixels, views[0]->btn_chooseThis, 0.5f, 0.2f);
    EXPECT_GT(choose[0], choose[2] + 80) << "the choose button is ember";
    const auto reroll = screentest::ColourAt(pixels, views[0]->btn_random, 0.1f, 0.5f);
    EXPECT_GT(reroll[2], reroll[0]) << "the re-roll button is steel";
    // The point at 0.8 of the height lies above the medallion, where nothing but the glow colours
    // the plate; violet shows as blue clearly over green.
    const auto glow = screentest::ColourAt(pixels, views[0]->img_light, 0.5f, 0.8f);
    EXPECT_GT(glow[2], glow[1] + 20) << "the violet glow shows above the medallion";
}
