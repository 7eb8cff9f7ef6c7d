// Selling to the guard over a run of the shipped game: what the shelf offers and in which order,
// cards moved between shelf and cart by taps and long presses with the total following, the cart
// emptied, the deal taking the cards and paying through the popup, leaving without a deal, the
// whole path from the yard by taps, and the picture of the screen with a cart.
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/setting/NpcShotSetting.h"
#include "game/framework/EventCenter.h"
#include "game/market/BusinessPanel.h"
#include "tests/screens/TradeScreenFixture.h"

namespace {

// Works the trade screen as two linked views of one stock: a card taken from the shelf appears in
// the cart, and the totals follow each move. The bag, the money and the guard's favour stay
// untouched until btn_check closes a deal, so the tests compare those three before and after.
// Panels are opened directly or through the yard's menu, and Run gives them time to open and
// close. The deal's money arrives by way of a popup, which has to be clicked through before the
// money is checked.
constexpr int32_t kBurger = 104, kSedative = 110, kSSR = 101, kCoal = 114;

class BusinessPanelTest : public TradeScreenFixture {
protected:
    void SetUp() override {
        TradeScreenFixture::SetUp();
        Present(NPCType::Business, true);
        // A known starting favour, from which the deal test counts the gain. The bag below
        // includes coal, which must never reach the shelf.
        Guard().proto()->set_like(10);
        SetBag({{kBurger, 3}, {kSedative, 5}, {kSSR, 2}, {kCoal, 4}});
    }
    static NpcProxy& Guard() { return Npc(NPCType::Business); }
    BusinessPanel* Trade() { return dynamic_cast<BusinessPanel*>(manager.OpenedPanel(PoolType::BusinessPanel)); }
    // The base name is spelled out because this method hides the template it calls.
    BusinessPanel* OpenTrade() { return TradeScreenFixture::OpenTrade<BusinessPanel>(NPCType::Business); }
};

TEST_F(BusinessPanelTest, TheShelfOffersTheBagButCoalAndTheSSRCardOnlyWhileItMayBeSold) {
    // The screen is closed and opened again for each value, so the second shelf is built with the
    // changed flag.
    for (const float sellSSR : {0.f, 1.f}) {
        World(WorldHiddenValue::IsSellSSR) = sellSSR;
        BusinessPanel* trade = OpenTrade();
        ASSERT_NE(trade, nullptr);
        std::vector<int32_t> expected = {kBurger, kSedative};
        if (sellSSR != 0.f) expected.push_back(kSSR);
        // Cards that lose least against their original price come first: a loss of 2 stands before
        // a loss of 5. The sort is stable, so cards with equal losses keep the order they were
        // pushed in above.
        std::ranges::stable_sort(expected, {}, [](int32_t id) { return Item(id).OraginPrice() - Item(id).SellPrice(); });
        EXPECT_EQ(ShelfIds(trade), expected) << sellSSR;
        ShelvesSingle* burger = ShelfOf(trade, kBurger);
        ASSERT_NE(burger, nullptr);
        EXPECT_EQ(burger->txt_itemCount->GetText(), "拥有：3");
        EXPECT_FLOAT_EQ(burger->shelve->Price, Item(kBurger).SellPrice());
        EXPECT_FLOAT_EQ(burger->shelve->oraginPrice, Item(kBurger).OraginPrice());
        EXPECT_EQ(burger->shelve->itemName, "汉堡");
        EXPECT_EQ(trade->txt_roleMNY->GetText(), CommonUtil::ToText(Role().Money()));
        EXPECT_EQ(trade->txt_totalPrice->GetText(), "0");
        EXPECT_EQ(trade->txt_totalCount->GetText(), "0");
        trade->Closed();
        Run(0.6f);
    }
}

TEST_F(BusinessPanelTest, CardsMoveBetweenShelfAndCartByTapsAndLongPressesWithTheTotalFollowing) {
    BusinessPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    ShelvesSingle* burger = ShelfOf(trade, kBurger);
    ASSERT_NE(burger, nullptr);
    const float price = burger->shelve->Price;

    // A long press moves the whole stack: 3 on the shelf become 0 there and 3 in the cart. An
    // emptied shelf line stays visible but cannot be clicked.
    LongPress(burger);
    EXPECT_EQ(burger->txt_itemCount->GetText(), "拥有：0");
    EXPECT_FALSE(burger->btn_click->IsInteractable());
    CartSingle* cart = CartOf(trade, kBurger);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->txt_itemCount->GetText(), "X3");
    EXPECT_EQ(trade->txt_totalPrice->GetText(), CommonUtil::ToText(3 * price));
    EXPECT_EQ(trade->txt_totalCount->GetText(), "3");
    // One sound for the whole press, not one for each of the three cards.
    EXPECT_EQ(Plays("se_chooseCard"), 1u);

    // A tap on a cart line gives back a single card, so 0 and 3 become 1 and 2, and the shelf line
    // can be clicked again.
    cart->btn_click->Click();
    EXPECT_EQ(burger->txt_itemCount->GetText(), "拥有：1");
    EXPECT_TRUE(burger->btn_click->IsInteractable());
    EXPECT_EQ(cart->txt_itemCount->GetText(), "X2");
    EXPECT_EQ(trade->txt_totalCount->GetText(), "2");

    LongPress(cart);
    EXPECT_FALSE(cart->IsOpen()) << "the last card given back closes the cart line";
    EXPECT_FALSE(trade->cartDic.Contains(kBurger));
    EXPECT_EQ(burger->txt_itemCount->GetText(), "拥有：3");
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "0");

    burger->btn_click->Click();
    // Looked up afresh, since the earlier pointer belongs to the line that was closed.
    cart = CartOf(trade, kBurger);
    ASSERT_NE(cart, nullptr) << "choosing again opens a new cart line";
    EXPECT_EQ(cart->txt_itemCount->GetText(), "X1");
    EXPECT_EQ(BagCount(kBurger), 3) << "the bag changes only in the deal";
}

TEST_F(BusinessPanelTest, EmptyingTheCartPutsEveryCardBackAndClosesEveryCartLine) {
    BusinessPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    ShelfOf(trade, kBurger)->btn_click->Click();
    LongPress(ShelfOf(trade, kSedative));
    ASSERT_EQ(Views<CartSingle>(trade->cartContent).size(), 2u);

    // No Run follows, so the clearing must be finished by the time Click returns.
    trade->btn_clear->Click();
    EXPECT_TRUE(Views<CartSingle>(trade->cartContent).empty());
    EXPECT_TRUE(trade->cartDic.empty());
    EXPECT_EQ(ShelfOf(trade, kBurger)->txt_itemCount->GetText(), "拥有：3");
    EXPECT_EQ(ShelfOf(trade, kSedative)->txt_itemCount->GetText(), "拥有：5");
    EXPECT_EQ(trade->txt_totalPrice->GetText(), "0");
    EXPECT_EQ(trade->txt_totalCount->GetText(), "0");
}

TEST_F(BusinessPanelTest, TheDealTakesTheCardsRaisesTheFavourByAHundredthAndPaysThroughThePopup) {
    struct Case {
        const char* what;
        float burgerPrice, sedativePrice;
        int32_t burgers, sedatives;
        const char* total;
        int32_t favour;
    };
    // The favour gained is the total divided by 100 with the fraction dropped. 3 × 12 + 5 = 41
    // gives 0, and 2 × 100 + 50 = 250 gives 2.
    const Case cases[] = {
        {"3 at 12 and 1 at 5", 12, 5, 3, 1, "41", 0},
        {"2 at 100 and 1 at 50", 100, 50, 2, 1, "250", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Guard().proto()->set_like(10);
        const float money = Role().Money();
        const int32_t burgers = BagCount(kBurger), sedatives = BagCount(kSedative);
        BusinessPanel* trade = OpenTrade();
        ASSERT_NE(trade, nullptr);
        // Prices are set on the shelf data before the first tap, so the totals are made from these
        // round numbers and not from the item table.
        ShelfOf(trade, kBurger)->shelve->Price = c.burgerPrice;
        ShelfOf(trade, kSedative)->shelve->Price = c.sedativePrice;
        for (int32_t k = 0; k < c.burgers; ++k) ShelfOf(trade, kBurger)->btn_click->Click();
        for (int32_t k = 0; k < c.sedatives; ++k) ShelfOf(trade, kSedative)->btn_click->Click();
        EXPECT_EQ(trade->txt_totalPrice->GetText(), c.total);
        EXPECT_EQ(trade->txt_totalCount->GetText(), std::to_string(c.burgers + c.sedatives));
        // Drops the sounds of choosing cards and of the previous round's deal, so that exactly one
        // se_money can be expected below.
        eng::Audio::Recording()->Clear();

        trade->btn_check->Click();
        Run(0.6f);
        EXPECT_EQ(Trade(), nullptr);
        EXPECT_EQ(Plays("se_money"), 1u);
        EXPECT_EQ(BagCount(kBurger), burgers - c.burgers);
        EXPECT_EQ(BagCount(kSedative), sedatives - c.sedatives);
        // The favour has already changed before any popup is clicked.
        EXPECT_EQ(Guard().Like(), 10 + c.favour);
        // The popups queue: the favour's (when it changed), then the deal's, which pays.
        while (EventHappenPanel* popup = Popup()) {
            // The text is read before the click, because afterwards this popup may be gone. The
            // loop ends at the deal's popup, or when none is left, in which case the money check
            // fails.
            const bool deal = popup->txt_content->GetText() == "你成功与狱卒完成了交易";
            popup->btn_next->Click();
            Run(0.6f);
            if (deal) break;
        }
        EXPECT_FLOAT_EQ(Role().Money(), money + std::stof(c.total));
        // Hands the sold cards back for the next round. The first one sells all 3 burgers, and the
        // second needs 2.
        Role().AddItem(kBurger, c.burgers);
        Role().AddItem(kSedative, c.sedatives);
    }
}

TEST_F(BusinessPanelTest, LeavingWithoutADealOrWithAnEmptyCartChangesNothing) {
    manager.RecordOpenRequests(true);
    const float money = Role().Money();
    BusinessPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    // Confirming an empty cart acts as leaving: the screen closes with no popup and no sound.
    trade->btn_check->Click();
    Run(0.6f);
    EXPECT_EQ(Trade(), nullptr);
    EXPECT_EQ(Requests("EventHappenPanel"), 0u);
    EXPECT_EQ(Plays("se_money"), 0u);

    trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    LongPress(ShelfOf(trade, kSedative));
    ShelfOf(trade, kBurger)->btn_click->Click();
    trade->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Trade(), nullptr);
    EXPECT_EQ(BagCount(kSedative), 5);
    EXPECT_EQ(BagCount(kBurger), 3);
    EXPECT_FLOAT_EQ(Role().Money(), money);
    // The old pointer is used after closing to look at what the panel still holds. Leftover
    // entries or views would show up again at the next opening.
    EXPECT_TRUE(trade->cartDic.empty());
    EXPECT_TRUE(trade->shelveDataDic.empty());
    EXPECT_TRUE(Views<CartSingle>(trade->cartContent).empty());
    EXPECT_TRUE(Views<ShelvesSingle>(trade->shelvesContent).empty());
    // The count covers every listener of these events, not just this panel's, so the check also
    // requires that nobody else is listening here.
    for (const EventDef e : {EventDef::ShelveChange, EventDef::CartChange, EventDef::ShelveUpdate, EventDef::CartUpdate})
        EXPECT_EQ(EventCenter::ListenerCount(e), 0u) << EnumName(e);
}

TEST_F(BusinessPanelTest, TheWholePathFromTheYardByTapsSellsAndEndsBackInTheYardWithTheLockReleased) {
    const float money = Role().Money();
    NPCSelectPanel* menu = OpenMenu(NPCType::Business);
    ASSERT_NE(menu, nullptr);
    if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    ASSERT_TRUE(menu->obj_funButton->ActiveSelf());
    menu->btn_npcFun->Click();
    Run(0.6f);
    BusinessPanel* trade = Trade();
    ASSERT_NE(trade, nullptr);
    EXPECT_FALSE(SettingConstant::isSelected) << "the menu released the lock when it handed over";
    // Time for the greeting to be typed out in full. Checked earlier, the text would be only its
    // beginning.
    Run(3.f);
    const NpcShotSetting* greeting = Guard().GetShot(NpcShotType::TradeStart);
    ASSERT_NE(greeting, nullptr);
    // The shot's content is a number, a colon and the spoken text. "2:Hello" would show "Hello"
    // and set the animator's status to -2. Only the first colon splits, so later ones stay in the
    // text.
    const std::string line = greeting->content.value_or("");
    EXPECT_EQ(trade->txt_content->GetText(), line.substr(line.find(':') + 1)) << "the guard's greeting, typed out";
    EXPECT_FLOAT_EQ(trade->npcAnimator->GetFloat("status"), -CommonUtil::ToInt32(line.substr(0, line.find(':'))));

    LongPress(ShelfOf(trade, kSedative));
    // Kept before the deal, since the panel and its total are not to be relied on once it closes.
    const float total = trade->totalPrice;
    EXPECT_FLOAT_EQ(total, 5 * Item(kSedative).SellPrice());
    trade->btn_check->Click();
    Run(0.6f);
    ClosePopups();
    EXPECT_EQ(Trade(), nullptr);
    ASSERT_NE(Market(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    EXPECT_EQ(BagCount(kSedative), 0);
    EXPECT_FLOAT_EQ(Role().Money(), money + total);

    // The yard takes taps again, and the guard trades again.
    menu = OpenMenu(NPCType::Business);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->obj_funButton->ActiveSelf());
}

TEST_F(BusinessPanelTest, TheScreenWithACart) {
    // With the SSR card allowed, the shelf shows all three kinds that can be sold, so its texts
    // are measured as well.
    World(WorldHiddenValue::IsSellSSR) = 1;
    BusinessPanel* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    ShelfOf(trade, kBurger)->btn_click->Click();
    LongPress(ShelfOf(trade, kSedative));
    // Lets the greeting finish, so that the fit is checked on the whole line.
    Run(3.f);
    screentest::ExpectTextsFit(trade->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "business_trade.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
