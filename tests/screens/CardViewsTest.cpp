// The five card views opened through the screen manager from the shipped templates: every
// shipped card fits each of them, and each keeps its own small behaviour across the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "game/data/GameRandom.h"
#include "game/framework/EventCenter.h"
#include "game/market/BookCardSingle.h"
#include "game/market/ChooseCardSingle.h"
#include "game/market/DrawCardSingle.h"
#include "game/market/SwitchItemSingle.h"
#include "game/market/TempDataManager.h"
#include "game/market/ThiefPanelSingle.h"
#include "tests/screens/CardViewFixture.h"

namespace {

class CardViewsTest : public CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        // Without an argument the shipped item table stays in place; ids, names and shares below
        // are read from it.
        Install();
        // Clears the recorded sounds so that Plays counts from the start of this test.
        eng::Audio::Recording()->Clear();
    }
    void TearDown() override {
        // The scratch lists belong to a singleton and would carry their cards into the next test.
        TempDataManager& scratch = TempDataManager::Instance();
        scratch.switchPanelTempBagList.clear();
        scratch.ClearSlotList();
        CardViewFixture::TearDown();
    }

    // The arguments must come from T's own MakeArgs. A view that closes itself while opening is
    // still returned, so a test can ask it whether it is open.
    template <typename T>
    T* Open(const eng::Args& args) {
        return manager.OpenSingleView<T>(manager.GetParentOfPanel(PanelType::MainPanel), true, args);
    }
    static std::vector<int32_t> ShippedIds() {
        std::vector<int32_t> ids;
        for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) ids.push_back(id);
        return ids;
    }
    // Each call makes a new shared stack. A view and a scratch list given the same pointer see the
    // same count, which the exchange test relies on.
    static TempItemPtr Stack(int32_t id, int32_t count) { return std::make_shared<TempItemData>(TempItemData{id, count, 0}); }
    static size_t Plays(const char* clip) {
        const auto& records = eng::Audio::Recording()->Records();
        return static_cast<size_t>(std::ranges::count_if(records, [clip](const auto& r) { return r.clip == clip; }));
    }
};

}  // namespace

TEST_F(CardViewsTest, EveryShippedCardFitsEveryView) {
    // Pins the size of the shipped table, so that a missing or short table cannot let the loop
    // pass without checking every card.
    ASSERT_EQ(ShippedIds().size(), 15u);
    for (int32_t id : ShippedIds()) {
        SCOPED_TRACE(id);
        const ItemProxy* item = &Item(id);
        // All five views of an item are open together. The bag card gets a count of 12 so that a
        // two-digit text is measured too.
        std::vector<SingleViewBase*> views = {
            Open<DrawCardSingle>(DrawCardSingle::MakeArgs(item)),
            Open<BookCardSingle>(BookCardSingle::MakeArgs(item, 3.f)),
            Open<ChooseCardSingle>(ChooseCardSingle::MakeArgs(Stack(id, 12), true, 0)),
            Open<SwitchItemSingle>(SwitchItemSingle::MakeArgs(Stack(id, 1))),
            Open<ThiefPanelSingle>(ThiefPanelSingle::MakeArgs(id, true, 0, 0)),
        };
        for (SingleViewBase* view : views) {
            ASSERT_NE(view, nullptr);
            screentest::ExpectTextsFit(view->GetNode());
            // Closing hands the view back to the pool, so later items are also checked in views
            // that have already shown another card.
            view->Closed();
        }
    }
}

TEST_F(CardViewsTest, TheDrawnCardHidesItsDoubleMarkAtEveryOpeningAndShowsTheSSREffectAreaAgain) {
    DrawCardSingle* card = Open<DrawCardSingle>(DrawCardSingle::MakeArgs(&Item(101)));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->obj_double->ActiveSelf());
    // Item 101 is the SSR card, whose face hides the effect area; an ordinary card drawn from the
    // pool later needs it visible.
    EXPECT_FALSE(card->face.obj_effect->ActiveSelf());
    EXPECT_EQ(card->face.txt_proba->GetText(), "5%");
    card->ShowDouble();
    EXPECT_TRUE(card->obj_double->ActiveSelf());
    card->Closed();
    EXPECT_TRUE(card->face.obj_effect->ActiveSelf()) << "the pooled card shows its effect area again";

    DrawCardSingle* again = Open<DrawCardSingle>(DrawCardSingle::MakeArgs(&Item(102)));
    // The checks after this line prove something only when the very same object comes back, with
    // whatever the first opening left on it.
    ASSERT_EQ(again, card) << "the pool gives the same card back";
    EXPECT_FALSE(again->obj_double->ActiveSelf());
    EXPECT_TRUE(again->face.obj_effect->ActiveSelf());
    EXPECT_EQ(again->face.txt_effect->GetText(), "+20<sprite=1>");
}

TEST_F(CardViewsTest, TheCatalogueCardShowsTheSSRCardsDescriptionAndEveryShareWithOneDecimal) {
    // Item 101 weighs 0.05: one eighth of 0.4.
    BookCardSingle* card = Open<BookCardSingle>(BookCardSingle::MakeArgs(&Item(101), 0.4f));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->obj_des->ActiveSelf());
    EXPECT_FALSE(card->obj_effect->ActiveSelf());
    // The second argument is the total weight the share is taken of: 0.05 / 0.4 = 0.125, shown
    // with one decimal.
    EXPECT_EQ(card->txt_proba->GetText(), "12.5%");
    EXPECT_EQ(card->txt_worth->GetText(), "300");
    EXPECT_EQ(card->face.txt_effect->GetText(), "集齐即可出狱") << "both texts are filled";
    card->Closed();

    card = Open<BookCardSingle>(BookCardSingle::MakeArgs(&Item(114), 0.66f));
    EXPECT_FALSE(card->obj_des->ActiveSelf());
    EXPECT_TRUE(card->obj_effect->ActiveSelf());
    // The same division with a repeating result, rounded to one decimal: 33.3% of 0.66 is a weight
    // of about 0.22.
    EXPECT_EQ(card->txt_proba->GetText(), "33.3%");
}

TEST_F(CardViewsTest, ExchangeCardsMoveOneCardAtATimeThroughTheScratchLists) {
    TempDataManager& scratch = TempDataManager::Instance();
    // The first stack has cards to give; the second is empty and tests the greyed-out state.
    scratch.switchPanelTempBagList = {Stack(102, 2), Stack(103, 0)};
    scratch.ClearSlotList();  // an exchange screen of an earlier test may have left cards on it
    int slotCalls = 0;
    struct Listener {
        int* calls;
        void Heard(const TempItemList&) { ++*calls; }
    } listener{&slotCalls};
    // The handler is bound to an object and a method. The removal at the end builds an equal one,
    // so the listener object has to live until then.
    scratch.AddSwitchPanelSlotListener(TempDataManager::ListSignal::Handler::Bind(&listener, &Listener::Heard));

    // The flag tells a bag card (true) from a table card (false), and the last number is its place
    // in the matching list.
    ChooseCardSingle* full = Open<ChooseCardSingle>(ChooseCardSingle::MakeArgs(scratch.switchPanelTempBagList[0], true, 0));
    ChooseCardSingle* empty = Open<ChooseCardSingle>(ChooseCardSingle::MakeArgs(scratch.switchPanelTempBagList[1], true, 1));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(full->txt_count->GetText(), "X2");
    EXPECT_TRUE(full->btn_card->Interactable());
    EXPECT_TRUE(empty->IsOpen()) << "a bag card without cards stays, greyed out";
    EXPECT_FALSE(empty->btn_card->Interactable());

    // A click moves one card: the bag stack falls from 2 to 1, a stack of the same id appears on
    // the table, and slot listeners are told once.
    full->btn_card->Click();
    EXPECT_EQ(Plays("se_chooseCard"), 1u);
    ASSERT_EQ(scratch.switchPanelSlotList.size(), 1u);
    EXPECT_EQ(scratch.switchPanelSlotList[0]->id, 102);
    EXPECT_EQ(scratch.switchPanelTempBagList[0]->count, 1);
    EXPECT_EQ(slotCalls, 1);
    // The click changes the data but not this view's text, so it is filled again from the same
    // stack.
    full->Intial(scratch.switchPanelTempBagList[0]);  // the exchange screen refreshes the count
    EXPECT_EQ(full->txt_count->GetText(), "X1");

    ChooseCardSingle* onTable = Open<ChooseCardSingle>(ChooseCardSingle::MakeArgs(scratch.switchPanelSlotList[0], false, 0));
    ASSERT_NE(onTable, nullptr);
    EXPECT_FALSE(onTable->txt_count->GetNode()->ActiveSelf());
    // The way back: the table entry disappears, the bag stack is at 2 again and the listeners hear
    // a second call.
    onTable->btn_card->Click();
    EXPECT_TRUE(scratch.switchPanelSlotList.empty());
    EXPECT_EQ(scratch.switchPanelTempBagList[0]->count, 2);
    EXPECT_EQ(slotCalls, 2);

    // A table card whose count is gone closes itself; a full table takes no fifth card.
    EXPECT_EQ(Open<ChooseCardSingle>(ChooseCardSingle::MakeArgs(Stack(104, 0), false, 0))->IsOpen(), false);
    // Assigning the list directly notifies nobody, so slotCalls stays at 2 unless the click gets
    // through. The bag still holds two cards, which leaves the full table as the reason for the
    // refusal.
    scratch.switchPanelSlotList = {Stack(102, 1), Stack(102, 1), Stack(102, 1), Stack(102, 1)};
    full->btn_card->Click();
    EXPECT_EQ(scratch.switchPanelSlotList.size(), 4u);
    EXPECT_EQ(slotCalls, 2);

    full->Lock();
    EXPECT_FALSE(full->btn_card->Interactable());
    full->Closed();
    EXPECT_TRUE(full->btn_card->Interactable()) << "the pooled card is clickable again";
    scratch.RemoveSwitchPanelSlotListener(TempDataManager::ListSignal::Handler::Bind(&listener, &Listener::Heard));
}

TEST_F(CardViewsTest, TheMatCardSlapsDownWithAWholeTiltOfAtMostTwelveDegreesEitherWay) {
    // The fixed seed makes the tilts repeatable. There are 25 whole values from -12 to 12, so 300
    // openings are enough to meet both ends, which are checked exactly below.
    GameRandom::SetSeed(7);
    std::vector<float> tilts;
    for (int i = 0; i < 300; ++i) {
        SwitchItemSingle* card = Open<SwitchItemSingle>(SwitchItemSingle::MakeArgs(Stack(101, 1)));
        ASSERT_NE(card, nullptr);
        tilts.push_back(card->Transform().LocalRotationZ());
        EXPECT_FALSE(card->face.obj_effect->ActiveSelf());
        card->Closed();
        EXPECT_TRUE(card->face.obj_effect->ActiveSelf());
    }
    EXPECT_EQ(Plays("se_cardSlep"), 300u);
    // The cast drops any fraction, so a tilt equals its cast value only when it is a whole number.
    for (float tilt : tilts) EXPECT_EQ(tilt, static_cast<float>(static_cast<int>(tilt)));
    EXPECT_EQ(*std::ranges::min_element(tilts), -12.f);
    EXPECT_EQ(*std::ranges::max_element(tilts), 12.f);
}

TEST_F(CardViewsTest, ABlindBoxCardTurnsOnlyWhenTheBoxScreenOpensItAndNeverStaysHalfTurnedInThePool) {
    std::vector<eng::Args> asked;
    // The event is the card's request to the box screen. No such screen is open here, so the test
    // records the request and turns the card itself.
    EventCenter::AddListener(EventDef::ThiefPanelOnOpenCard,
                             EventCenter::Handler([&asked](const eng::Args& args) { asked.push_back(args); }));
    ThiefPanelSingle* card = Open<ThiefPanelSingle>(ThiefPanelSingle::MakeArgs(104, false, 2, 3));
    ASSERT_NE(card, nullptr);
    // The front is filled in on opening even though it is hidden and squeezed to zero width.
    EXPECT_EQ(card->face.txt_name->GetText(), "汉堡");
    EXPECT_FALSE(card->obj_front->ActiveSelf());
    EXPECT_EQ(card->obj_front->Transform().LocalScale().x, 0.f);
    EXPECT_TRUE(card->obj_back->ActiveSelf());

    card->btn_card->Click();
    ASSERT_EQ(asked.size(), 1u);
    // The last two opening arguments, 2 and 3, come back in the same order, so the receiver can
    // tell which card was clicked.
    EXPECT_EQ(eng::Arg<int32_t>(asked[0], 0, "test"), 2);
    EXPECT_EQ(eng::Arg<int32_t>(asked[0], 1, "test"), 3);
    EXPECT_FALSE(card->IsFaceUp()) << "the click alone turns nothing";

    card->Open();
    // The card counts as face up as soon as the flip starts, so a second click during the
    // animation sends no further request.
    EXPECT_TRUE(card->IsFaceUp());
    card->btn_card->Click();
    EXPECT_EQ(asked.size(), 1u) << "a face-up card asks for nothing";
    // 33 frames of 1/60 s are 0.55 s, by which time the back has given way to the front; the next
    // 33 bring the total to 1.1 s and the front to its full width.
    engine.Step(33, 1.f / 60);  // past the first half
    EXPECT_FALSE(card->obj_back->ActiveSelf());
    EXPECT_TRUE(card->obj_front->ActiveSelf());
    engine.Step(33, 1.f / 60);
    EXPECT_FLOAT_EQ(card->obj_front->Transform().LocalScale().x, 1.f);

    // Closed halfway through a flip: both sides are whole again for the next box.
    card->Closed();
    card = Open<ThiefPanelSingle>(ThiefPanelSingle::MakeArgs(102, false, 0, 0));
    card->Open();
    // Ten frames are about 0.17 s, so the card is closed while its back is still narrowing.
    engine.Step(10, 1.f / 60);
    card->Closed();
    EXPECT_EQ(card->obj_front->Transform().LocalScale().x, 1.f);
    EXPECT_EQ(card->obj_back->Transform().LocalScale().x, 1.f);
    // Another second would give a flip that was still running time to change the width of the
    // pooled card.
    engine.Step(60, 1.f / 60);
    EXPECT_EQ(card->obj_back->Transform().LocalScale().x, 1.f) << "the flip was stopped, not left running";
    card = Open<ThiefPanelSingle>(ThiefPanelSingle::MakeArgs(102, true, 0, 0));
    EXPECT_TRUE(card->obj_front->ActiveSelf());
    EXPECT_FALSE(card->obj_back->ActiveSelf());
    EXPECT_EQ(card->obj_front->Transform().LocalScale().x, 1.f);
    // The handler was never stored, so it is removed with all others of this event before the
    // vector it refers to goes away.
    EventCenter::RemoveAllListener(EventDef::ThiefPanelOnOpenCard);
}
