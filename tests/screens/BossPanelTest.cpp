// The warden's loan over a run of the shipped game: the amount keys and their cap, the loan's
// record and payment, the loan of 0, the whole path from the yard by taps, the debt picked up
// by the night it falls due and settled, and the picture of the screen with an amount chosen.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/home/EventHappenPanel.h"
#include "game/market/BossPanel.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// Drives the loan screen through its own buttons and checks the outcome on shared game state: the
// warden's proxy, the role's money and the role record. The tests open the screen directly with
// OpenLoan, except the path test, which reaches it through the yard's menu and so covers the
// hand-over between screens. One unit runs through it all: key k means k hundreds borrowed and k
// SSR cards owed. Amount clicks act at once, while opening and closing get time from Run before
// the next check.
constexpr int32_t kSSRItem = 101;

class BossPanelTest : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        Present(NPCType::Boss, true);
        Npc(NPCType::Boss).SetExtraCount("");
    }
    static NpcProxy& Boss() { return Npc(NPCType::Boss); }
    // A null from OpenedPanel passes through the cast, so a null result here is how the tests see
    // that the screen has closed.
    BossPanel* Loan() { return dynamic_cast<BossPanel*>(manager.OpenedPanel(PoolType::BossPanel)); }
    BossPanel* OpenLoan() {
        // Skips the menu, so tests using this say nothing about whether the loan is offered. The
        // result may be null, and callers assert on it before they use it.
        BossPanel* loan = manager.OpenPanel<BossPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                       BossPanel::MakeArgs(NPCType::Boss));
        Run(0.6f);
        return loan;
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Clicks in list order with no engine step in between. The pointers are read before the first
    // click, so the buttons must already exist.
    void Tap(std::initializer_list<eng::Button*> buttons) {
        for (eng::Button* button : buttons) button->Click();
    }
    // Confirms and lets the screen close.
    void Confirm(BossPanel* loan) {
        loan->btn_check->Click();
        Run(0.6f);
    }
};

TEST_F(BossPanelTest, OpensAtZeroWithTheWardensNameAndResting) {
    BossPanel* loan = OpenLoan();
    ASSERT_NE(loan, nullptr);
    // Compares addresses, not values: the screen has to work on the shared proxy, or the status
    // and debt it writes would not reach the rest of the game.
    EXPECT_EQ(loan->bossProxy, &Boss());
    EXPECT_EQ(loan->txt_npcName->GetText(), Boss().Name());
    EXPECT_FALSE(Boss().Name().empty());
    EXPECT_EQ(loan->txt_finalValue->GetText(), "0");
    EXPECT_FLOAT_EQ(loan->animator->GetFloat("status"), -1.f);
}

TEST_F(BossPanelTest, TheAmountStaysWithinZeroAndAThousandInStepsOfAHundred) {
    BossPanel* loan = OpenLoan();
    ASSERT_NE(loan, nullptr);
    const auto key = [loan](size_t k) { return loan->amountKeys[k]; };
    struct Case {
        const char* what;
        std::vector<eng::Button*> taps;
        int32_t amount;
        size_t notices;
    };
    // A notice is due only when a tap tries to pass the cap. Key 10 gives 1000 and one more add is
    // refused with a notice, while key 9 plus an add lands exactly on 1000 without one. At the
    // bottom the refusal is silent: 300 less four steps goes 200, 100, 0, 0.
    const Case cases[] = {
        {"the top key, then more", {key(10), loan->btn_add}, 1000, 1},
        {"three, then less four times", {key(3), loan->btn_reduce, loan->btn_reduce, loan->btn_reduce, loan->btn_reduce}, 0, 0},
        {"a key replaces the amount", {key(7), loan->btn_add, key(2)}, 200, 0},
        {"up to the cap by adding", {key(9), loan->btn_add}, 1000, 0},
        {"clear", {key(5), loan->btn_clear}, 0, 0},
        {"the zero key clears", {key(4), key(0)}, 0, 0},
    };
    for (const Case& c : cases) {
        // Notices from earlier cases may still be open, as no time passes in this loop, so each
        // case counts only those it added.
        const size_t before = screentest::OpenNotices().size();
        for (eng::Button* button : c.taps) button->Click();
        EXPECT_EQ(loan->finalValue, c.amount) << c.what;
        EXPECT_EQ(loan->txt_finalValue->GetText(), std::to_string(c.amount)) << c.what;
        const std::vector<std::string> notices = screentest::OpenNotices();
        ASSERT_EQ(notices.size() - before, c.notices) << c.what;
        if (c.notices) {
            EXPECT_EQ(notices.back(), "最大只能借1000");
        }
        loan->ValueClear();
    }
    // The argument counts hundreds: 12 would be 1200, which is held at 1000.
    loan->SetValue(12);
    EXPECT_EQ(loan->finalValue, 1000) << "the unused setter keeps the cap";
}

TEST_F(BossPanelTest, ALoanRecordsTheDebtInSSRCardsAndThePopupPaysTheMoney) {
    for (const int32_t k : {10, 3}) {
        // The first round leaves the loan open, so the status is put back before the second. The
        // old count of 10 stays, which shows that the new loan replaces it with 3 rather than
        // adding to it.
        Boss().SetCurrentStatus(0);
        const float money = Role().Money();
        const int32_t loans = RoleRecord().totalbosstimes();
        BossPanel* loan = OpenLoan();
        ASSERT_NE(loan, nullptr);
        loan->amountKeys[k]->Click();
        Confirm(loan);
        EXPECT_EQ(Loan(), nullptr) << k;
        EXPECT_EQ(Boss().CurrentStatus(), BossPanel::LoanOpen) << k;
        EXPECT_EQ(Boss().ExtraCount(), std::to_string(k)) << k;
        EXPECT_EQ(RoleRecord().totalbosstimes(), loans + 1) << k;
        EventHappenPanel* popup = Popup();
        ASSERT_NE(popup, nullptr) << k;
        EXPECT_EQ(popup->txt_content->GetText(), "你向典狱长达成了交易，下周日得还上相应的代价...");
        // Checked before the popup is closed: the money is already there while the text is
        // showing.
        EXPECT_FLOAT_EQ(Role().Money(), money + 100.f * k) << k;
        popup->Closed();
        Run(0.6f);
    }
}

TEST_F(BossPanelTest, ALoanOfZeroOnlyCloses) {
    // Requests are recorded from before the screen opens, so a popup that came and went would
    // count too. Popup() would see only one that is still open.
    manager.RecordOpenRequests(true);
    const float money = Role().Money();
    BossPanel* loan = OpenLoan();
    ASSERT_NE(loan, nullptr);
    Tap({loan->amountKeys[2], loan->btn_clear});
    Confirm(loan);
    EXPECT_EQ(Loan(), nullptr);
    EXPECT_EQ(Boss().CurrentStatus(), 0);
    EXPECT_EQ(Boss().ExtraCount(), "");
    EXPECT_EQ(RoleRecord().totalbosstimes(), 0);
    EXPECT_FLOAT_EQ(Role().Money(), money);
    EXPECT_EQ(Requests("EventHappenPanel"), 0u);
}

TEST_F(BossPanelTest, TheWholePathFromTheYardByTapsEndsBackInTheYardWithTheLockReleased) {
    const float money = Role().Money();
    NPCSelectPanel* menu = OpenMenu(NPCType::Boss);
    ASSERT_NE(menu, nullptr);
    // A dialogue may have opened along with the menu. It is closed first, and its absence is not
    // an error.
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_TRUE(menu->obj_funButton->ActiveSelf());
    menu->btn_npcFun->Click();
    Run(0.6f);
    BossPanel* loan = Loan();
    ASSERT_NE(loan, nullptr);
    EXPECT_FALSE(SettingConstant::isSelected) << "the menu released the lock when it handed over";
    loan->amountKeys[5]->Click();
    Confirm(loan);
    EventHappenPanel* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->btn_next->Click();
    Run(0.6f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Loan(), nullptr);
    ASSERT_NE(Market(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    EXPECT_FLOAT_EQ(Role().Money(), money + 500.f);
    EXPECT_EQ(Boss().ExtraCount(), "5");

    // The yard takes taps again: the warden's menu, now without the loan.
    menu = OpenMenu(NPCType::Boss);
    ASSERT_NE(menu, nullptr);
    // The button's visibility is what tells the player whether a loan can be had: shown before the
    // deal, hidden while the debt of 5 stands.
    EXPECT_FALSE(menu->obj_funButton->ActiveSelf());
}

TEST_F(BossPanelTest, TheDebtIsPickedUpOnTheNightItFallsDueAndOnceSettledTheLoanIsOfferedAgain) {
    BossPanel* loan = OpenLoan();
    ASSERT_NE(loan, nullptr);
    loan->amountKeys[3]->Click();
    Confirm(loan);
    if (PanelBase* popup = Popup()) popup->Closed();
    Run(0.6f);
    EXPECT_EQ(Boss().ExtraCount(), "3");

    NPCSelectPanel* menu = OpenMenu(NPCType::Boss);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->obj_funButton->ActiveSelf()) << "no second loan while one is open";
    menu->Closed();
    Market()->Closed();
    Run(0.6f);

    WorldProxy& world = *DataManager::WorldProxy;
    // Exactly the 3 cards owed, the smallest bag that covers the debt.
    Role().AddItem(kSSRItem, 3);
    // The due day is read from the warden after the loan is made, so the test does not depend on
    // which date that is.
    WorldRecord().set_date(Boss().ShowUpDay());
    std::vector<PlotData> tonight;
    EXPECT_FALSE(world.CheckPlot(tonight)) << "three SSR cards pay the debt";
    const PlotData repayment = world.GetBossPlot();
    ASSERT_TRUE(repayment.HasPlot());
    ASSERT_FALSE(tonight.empty());
    // CheckPlot returns false here and still fills the list, so the return value alone does not
    // tell whether anything happens tonight. The repayment has to come first in it.
    EXPECT_EQ(tonight.front().config, repayment.config);

    // Settling resets both the status and the count, and the menu opened next offers the loan
    // again.
    world.BossCountTurnNull();
    EXPECT_EQ(Boss().CurrentStatus(), 0);
    EXPECT_EQ(Boss().ExtraCount(), "");
    menu = OpenMenu(NPCType::Boss);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->obj_funButton->ActiveSelf());
}

TEST_F(BossPanelTest, TheScreenWithAnAmountChosen) {
    BossPanel* loan = OpenLoan();
    ASSERT_NE(loan, nullptr);
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    // The cap is the longest amount the screen can show, four digits, which makes it the hardest
    // case for the text fit.
    loan->amountKeys[10]->Click();
    Run(0.6f);
    screentest::ExpectTextsFit(loan->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "boss_loan.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
