// The gambler's stake over a run of the shipped game: the odds shown, the cap of ten cards on
// taps and long presses, the stake written and the cards taken, an empty stake, the whole path
// from the yard by taps with the night's settlement picking the stake up, and the picture.
#include <string>
#include <vector>

#include "game/market/GamblerPanel.h"
#include "game/model/WorldProxy.h"
#include "tests/screens/TradeScreenFixture.h"

namespace {

// Plays the gambler's stake by moving cards between the shelf and a cart, over a bag with known
// stacks. Taps and long presses change only the panel's own count and lists; the check button then
// takes the cards from the bag and writes the stake into the gambler's status and extra text. That
// written stake is what hides his button in the yard and what the night's settlement reads. Rates,
// bag and gambler are shared game data, so a test sets them before it opens the panel.
constexpr int32_t kBurger = 104, kSedative = 110, kSSR = 101, kTwig = 115;

class GamblerPanelTest : public TradeScreenFixture {
protected:
    // The stacks are chosen around the cap of ten: 15 burgers exceed it, 5 sedatives fit under it,
    // one card stands alone, and the twigs must not be offered. The empty extra text means no
    // stake is held.
    void SetUp() override {
        TradeScreenFixture::SetUp();
        Present(NPCType::Gambler, true);
        Gambler().SetExtraCount("");
        Gambler().proto()->set_like(10);
        SetBag({{kBurger, 15}, {kSedative, 5}, {kSSR, 1}, {kTwig, 3}});
    }
    static NpcProxy& Gambler() { return Npc(NPCType::Gambler); }
    // Null once the panel has closed, which the tests use as proof that a stake or a leave has
    // ended.
    GamblerPanel* Stake() { return dynamic_cast<GamblerPanel*>(manager.OpenedPanel(PoolType::GamblerPanel)); }
    GamblerPanel* OpenStake() { return OpenTrade<GamblerPanel>(NPCType::Gambler); }
};

TEST_F(GamblerPanelTest, TheOddsOfTheNightsSettlementAreShownAsTheWorldSetsThem) {
    EXPECT_EQ(GamblerPanel::OddsText(0.25f, 0.5f), "25%概率5倍，50%概率2倍,25%血本无归");
    // The share for losing is what the two rates leave: 1 - 0.125 - 0.335 = 0.54. It must print as
    // 54, with no trailing zero and no float remainder.
    EXPECT_EQ(GamblerPanel::OddsText(0.125f, 0.335f), "12.5%概率5倍，33.5%概率2倍,54%血本无归");
    // Rates unlike those above show that the label follows the world's values: 1 - 0.1 - 0.3
    // leaves 60%.
    World(WorldHiddenValue::Gambel5Rate) = 0.1f;
    World(WorldHiddenValue::Gambel2Rate) = 0.3f;
    GamblerPanel* stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(stake->txt_tips->GetText(), "10%概率5倍，30%概率2倍,60%血本无归");
    EXPECT_EQ(stake->txt_count->GetText(), "0/10");
    EXPECT_EQ(ShelfIds(stake), (std::vector<int32_t>{kSSR, kBurger, kSedative})) << "by card class, never the twigs";
    // Cards are staked here and not sold, so neither price is shown on the shelf.
    EXPECT_FALSE(ShelfOf(stake, kBurger)->businessPrice->ActiveSelf());
    EXPECT_FALSE(ShelfOf(stake, kBurger)->gangsPrice->ActiveSelf());
    stake->btn_gameDesInfo->Click();
    Run(0.6f);
    EXPECT_NE(manager.OpenedPanel(PoolType::DesInfoPanel), nullptr) << "the help of the gambler's page";
}

TEST_F(GamblerPanelTest, NoMoreThanTenCardsAreLentByTapOrLongPress) {
    GamblerPanel* stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    // One long press lends until the cap stops it: 10 of the 15 burgers go and 5 stay on the
    // shelf.
    LongPress(ShelfOf(stake, kBurger));
    EXPECT_EQ(stake->borrowCount, 10);
    EXPECT_EQ(stake->txt_count->GetText(), "10/10");
    EXPECT_EQ(ShelfOf(stake, kBurger)->txt_itemCount->GetText(), "拥有：5");
    ShelfOf(stake, kSedative)->btn_click->Click();
    EXPECT_EQ(stake->borrowCount, 10) << "an eleventh card is refused";
    // The refused tap must not even leave an empty cart entry.
    EXPECT_EQ(CartOf(stake, kSedative), nullptr);

    // Three back: a stack of 5 with 7 lent lends 3.
    for (int k = 0; k < 3; ++k) CartOf(stake, kBurger)->btn_click->Click();
    EXPECT_EQ(stake->txt_count->GetText(), "7/10");
    LongPress(ShelfOf(stake, kSedative));
    EXPECT_EQ(stake->txt_count->GetText(), "10/10");
    EXPECT_EQ(CartOf(stake, kSedative)->txt_itemCount->GetText(), "X3");
    EXPECT_EQ(ShelfOf(stake, kSedative)->txt_itemCount->GetText(), "拥有：2");

    // Taking one back lets the player lend another.
    CartOf(stake, kSedative)->btn_click->Click();
    EXPECT_EQ(stake->txt_count->GetText(), "9/10");
    // A single card fills the last free place, which shows that the cap counts cards of all kinds
    // together.
    ShelfOf(stake, kSSR)->btn_click->Click();
    EXPECT_EQ(stake->txt_count->GetText(), "10/10");
    EXPECT_EQ(BagCount(kBurger), 15) << "the bag changes only with the stake";
}

TEST_F(GamblerPanelTest, TheStakeTakesTheCardsAndIsWrittenInTheCartsOrderWithTheFavourRaised) {
    // Read beforehand, so the check below asks for exactly one more stake whatever the record
    // held.
    const int32_t stakes = RoleRecord().totalgambeltimes();
    GamblerPanel* stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    // The burgers are tapped first because the written stake keeps the order of the cart.
    for (int k = 0; k < 4; ++k) ShelfOf(stake, kBurger)->btn_click->Click();
    ShelfOf(stake, kSedative)->btn_click->Click();
    ShelfOf(stake, kSedative)->btn_click->Click();
    stake->btn_check->Click();
    Run(0.6f);
    EXPECT_EQ(Stake(), nullptr);
    EXPECT_EQ(Gambler().CurrentStatus(), GamblerPanel::StakeHeld);
    // Each kind is written as id, colon, count and a closing bar, also after the last one.
    EXPECT_EQ(Gambler().ExtraCount(), "104:4|110:2|");
    EXPECT_EQ(BagCount(kBurger), 11);
    EXPECT_EQ(BagCount(kSedative), 3);
    EXPECT_EQ(RoleRecord().totalgambeltimes(), stakes + 1);
    EXPECT_EQ(Gambler().Like(), 16);
    ClosePopups();
}

TEST_F(GamblerPanelTest, AnEmptyStakeOrLeavingChangesNothing) {
    // Recording must be on before the panel opens, or the count of popups at the end would prove
    // nothing.
    manager.RecordOpenRequests(true);
    GamblerPanel* stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    // With an empty cart the check button just closes the panel.
    stake->btn_check->Click();
    Run(0.6f);
    EXPECT_EQ(Stake(), nullptr);

    stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    // The second way out has a full cart, so leaving must also give up cards already lent.
    LongPress(ShelfOf(stake, kSedative));
    stake->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Stake(), nullptr);
    EXPECT_EQ(Gambler().CurrentStatus(), 0);
    EXPECT_EQ(Gambler().ExtraCount(), "");
    EXPECT_EQ(BagCount(kSedative), 5);
    EXPECT_EQ(RoleRecord().totalgambeltimes(), 0);
    EXPECT_EQ(Requests("EventHappenPanel"), 0u);
    // The closed panel is read through the old pointer: closing has to clear its count and cart,
    // or the next opening would start with old cards.
    EXPECT_EQ(stake->borrowCount, 0);
    EXPECT_EQ(stake->txt_count->GetText(), "0/10");
    EXPECT_TRUE(Views<CartSingle>(stake->cartContent).empty());
}

TEST_F(GamblerPanelTest, TheWholePathFromTheYardByTapsPlacesTheStakeThatTheNightPicksUp) {
    NPCSelectPanel* menu = OpenMenu(NPCType::Gambler);
    ASSERT_NE(menu, nullptr);
    // The gambler's dialogue may be open along with the menu; it is closed only if it is there.
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_TRUE(menu->obj_funButton->ActiveSelf());
    menu->btn_npcFun->Click();
    Run(0.6f);
    GamblerPanel* stake = Stake();
    ASSERT_NE(stake, nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    LongPress(ShelfOf(stake, kSedative));
    stake->btn_check->Click();
    Run(0.6f);
    ClosePopups();
    EXPECT_EQ(Stake(), nullptr);
    ASSERT_NE(Market(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    // The long press takes the whole stack, since 5 is below the cap, and so the bag ends with
    // none.
    EXPECT_EQ(Gambler().ExtraCount(), "110:5|");
    EXPECT_EQ(BagCount(kSedative), 0);

    menu = OpenMenu(NPCType::Gambler);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->obj_funButton->ActiveSelf()) << "no second stake while one is held";
    menu->Closed();
    Market()->Closed();
    Run(0.6f);

    // A night decides the stake held and has its plot to tell.
    WorldProxy& world = *DataManager::WorldProxy;
    // The settlement is called directly in place of playing a night. Its outcome is left to
    // chance, so the test asks only that the stake is no longer held and that there is a plot.
    world.CheckGambelResult();
    EXPECT_NE(Gambler().CurrentStatus(), GamblerPanel::StakeHeld);
    EXPECT_TRUE(world.GetGambelPlot().HasPlot());
}

TEST_F(GamblerPanelTest, TheScreenWithAStake) {
    GamblerPanel* stake = OpenStake();
    ASSERT_NE(stake, nullptr);
    LongPress(ShelfOf(stake, kSedative));
    ShelfOf(stake, kSSR)->btn_click->Click();
    // Time passes before the texts are measured and the picture is taken, so both see the screen
    // at rest.
    Run(3.f);
    screentest::ExpectTextsFit(stake->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "gambler_stake.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
