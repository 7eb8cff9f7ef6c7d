// Using bag cards on the home screen: dragging a card onto the prisoner or the batch tray with
// the pointer, the batch choice's counts, the warning before a use that would empty a need, a
// card without use effects, a card whose use ends the run, the drag lock, the used-item record
// and the drag arrow's segments.
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/ItemDragLock.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/home/ArrowNodeSingle.h"
#include "game/home/ArrowSingle.h"
#include "game/home/BagItemSingle.h"
#include "game/home/BatchItemPanel.h"
#include "game/model/ItemProxy.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

// A food card (item 103) in the bag, three copies, with effects the test sets.
class CardUseTest : public HomeScreenFixture {
protected:
    static constexpr int32_t Salad = 103;
    // Used as the card without use effects: sending a use for it must leave its count and the
    // used-item record as they were.
    static constexpr int32_t SsrCard = 101;

    // The base fixture goes first because it prepares the save and the manager that the later
    // lines touch. The bag and the temporary statuses are then emptied, so counts and need changes
    // come from the test alone.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        RoleRecord().clear_bag();
        RoleRecord().clear_roletempstatuslist();
        // The lock is static state and outlives a single test; one left held would make every drag
        // in the next test be refused.
        ItemDragLock::Release();
        // With recording on, manager.OpenRequests() lists the panels asked for by name, which is
        // how the game-over test counts its screen.
        manager.RecordOpenRequests(true);
    }
    void TearDown() override {
        ItemDragLock::Release();
        HomeScreenFixture::TearDown();
    }

    // Gives the shared item of the loaded table, not a copy, so edits made through it are seen by
    // the panels too. The id must exist, as the pointer is dereferenced without a check.
    static ItemProxy& Item(int32_t id) { return *DataManager::DymanicProxy->Item(id); }
    // Replaces the card's use effects by one change of a need.
    static void SetEffect(int32_t id, ItemUseEffectType need, int32_t value) {
        ItemProxy& item = Item(id);
        // Clearing first matters: the salad's own food and water gains would otherwise be applied
        // beside the effect under test.
        item.effectDic.Clear();
        const auto type = static_cast<int32_t>(need);
        item.effectDic.Set(type, ItemUseEffect{type, type, value});
    }
    // Reads the saved record rather than the screen. A result of 0 covers both an entry with no
    // copies and no entry at all.
    static int32_t Held(int32_t id) {
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag())
            if (entry.id() == id) return entry.itemcount();
        return 0;
    }
    // The cards are added before the screen opens so that its first drawing of the bag already
    // shows them; the single step lets that screen run one frame.
    ScorePanel* OpenWithSalads(int32_t copies = 3) {
        Role().AddItem(Salad, copies);
        ScorePanel* home = Open();
        engine.Step();
        return home;
    }
    // Searches the card views present right now and gives null when the salad is not shown. Call
    // it again after a use, since the bag is redrawn then.
    BagItemSingle* Card(ScorePanel& home) {
        for (BagItemSingle* card : Views<BagItemSingle>(home.cardBagContent))
            if (card->bagItem.id() == Salad) return card;
        return nullptr;
    }
    // Null means that no such panel is open, so the tests use this both to reach the panel and to
    // check that it has closed.
    ConfirmPanel* Confirm() { return dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel)); }
    BatchItemPanel* Batch() { return dynamic_cast<BatchItemPanel*>(manager.OpenedPanel(PoolType::BatchItemPanel)); }

    void Drag(const eng::Node* from, const eng::Node* to) { screentest::Drag(engine, from, to); }
};

}  // namespace

TEST_F(CardUseTest, ACardDroppedOnThePrisonerIsUsedOnceAndADropElsewhereOnlyPutsItBack) {
    SetNeeds(50, 50, 50, 50);
    ScorePanel* home = OpenWithSalads();
    ASSERT_NE(home, nullptr);
    BagItemSingle* card = Card(*home);
    ASSERT_NE(card, nullptr);
    eng::Node* role = eng::Node::FindInScene("Canvas/MainPanel/ScorePanel/middleContent/role");
    ASSERT_NE(role, nullptr);

    // Over the tips: nothing is used, the card and its drag face are back, the lock is free.
    Drag(card->GetNode(), home->txt_tipsContent->GetNode());
    // A failed drop must undo everything the drag changed: the drag face returns from the panel
    // layer to its card and is hidden, the border goes out, and the card accepts pointer hits
    // again so that the next drag can start.
    EXPECT_EQ(Held(Salad), 3);
    EXPECT_EQ(card->useContent->Parent(), card->GetNode());
    EXPECT_FALSE(card->useContent->ActiveSelf());
    EXPECT_FALSE(card->border->ActiveSelf());
    EXPECT_FALSE(ItemDragLock::IsHeld());
    EXPECT_TRUE(card->itemGroup->blocksRaycasts);

    Drag(card->GetNode(), role);
    EXPECT_EQ(Held(Salad), 2);
    // One salad gives 30 food and 5 water, so 50 and 50 become 80 and 55.
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), 80);
    EXPECT_FLOAT_EQ(RoleRecord().water().value(), 55);
    // The record is a string of item ids, each followed by a comma.
    EXPECT_EQ(RoleRecord().itemusecount(), "103,");
    EXPECT_TRUE(home->itemAtrObj->ActiveSelf()) << "the use animation plays";
    // The card is looked up afresh because the redraw need not keep the view that was dragged.
    EXPECT_EQ(Card(*home)->txt_count->GetText(), "X2") << "the bag is redrawn";
    EXPECT_FALSE(ItemDragLock::IsHeld());
}

TEST_F(CardUseTest, WhileDraggedTheArrowFollowsThePointerAndTheRoleIsLit) {
    ScorePanel* home = OpenWithSalads();
    BagItemSingle* card = Card(*home);
    ASSERT_NE(card, nullptr);
    auto& input = engine->GetInput();
    const eng::Vec2 start = screentest::ScreenPoint(card->GetNode());
    input.PushDown(start);
    // Only the vertical coordinate changes, so the arrow's expected angle is a quarter turn.
    input.PushMove({start.x, start.y + 400});
    engine.Step();
    ASSERT_TRUE(card->IsDragging());
    EXPECT_TRUE(ItemDragLock::IsHeld());
    ASSERT_NE(card->arrow, nullptr);
    EXPECT_TRUE(card->border->ActiveSelf());
    // During the drag the face hangs under the parent of the main panels instead of under its
    // card; the drop test checks the way back.
    EXPECT_EQ(card->useContent->Parent(), manager.GetParentOfPanel(PanelType::MainPanel));
    // The light is faded in over several frames, so its alpha is read after 30 of them and only
    // has to exceed 0.1.
    engine.Step(30);
    EXPECT_GT(home->img_highLight->GetColor().a, 0.1f) << "the role's light fades in";
    // The angle is in radians: straight up is about 1.571, and the tolerance of 0.2 is roughly 11
    // degrees.
    EXPECT_NEAR(card->arrow->arrowTheta, 3.1415927f / 2, 0.2f) << "pointing up";

    // The bag closing mid-drag frees the lock and puts the light out.
    home->Closed();
    EXPECT_FALSE(ItemDragLock::IsHeld());
    EXPECT_FLOAT_EQ(home->img_highLight->GetColor().a, 0);
    // The pointer is released after the bag has closed, so the late end of the drag reaches a
    // screen that is already gone. It also leaves no button pressed in the input.
    input.PushUp({start.x, start.y + 400});
    engine.Step();
}

TEST_F(CardUseTest, ALockedDragIsRefusedAndANewRunFreesTheLock) {
    ScorePanel* home = OpenWithSalads();
    BagItemSingle* card = Card(*home);
    ASSERT_NE(card, nullptr);
    int drags = 0;
    // The handler is kept in a variable because the same one is needed to remove it again; it
    // refers to the local counter and must not outlive it.
    const auto counter = EventCenter::Handler([&drags](const eng::Args&) { ++drags; });
    EventCenter::AddListener(EventDef::DragItem, counter);
    // The test itself plays the part of another drag that already holds the lock.
    ItemDragLock::Hold();
    eng::Node* role = eng::Node::FindInScene("Canvas/MainPanel/ScorePanel/middleContent/role");
    Drag(card->GetNode(), role);
    // A refused drag must not even announce itself with DragItem, and when it ends it must not
    // release a lock it never took.
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(Held(Salad), 3);
    EXPECT_TRUE(ItemDragLock::IsHeld()) << "a refused drag leaves the other drag's lock";
    EventCenter::RemoveListener(EventDef::DragItem, counter);

    Data().NewGame(1001, {}, 0);
    EXPECT_FALSE(ItemDragLock::IsHeld());
}

TEST_F(CardUseTest, TheWarningComesWhenANeedWouldEmpty) {
    struct Case {
        const char* what;
        ItemUseEffectType need;
        int32_t effect, copies;
        float value;
        const char* warning;  // null: used at once
    };
    // The rows sit on both sides of the limit. A warning is due when value + effect x copies is 0
    // or less: 15 - 3 x 5 = 0 warns, 16 - 3 x 5 = 1 does not. A need already at 0 warns as well,
    // even for a card that would raise it to 5.
    const Case cases[] = {
        {"food 10, -10", ItemUseEffectType::Food, -10, 1, 10, "当前体力过低，继续使用该物品将导致死亡。是否继续？"},
        {"food 11, -10", ItemUseEffectType::Food, -10, 1, 11, nullptr},
        {"3 x water -5 at 15", ItemUseEffectType::Water, -5, 3, 15, "当前饮水过低，继续使用该物品将导致死亡。是否继续？"},
        {"3 x water -5 at 16", ItemUseEffectType::Water, -5, 3, 16, nullptr},
        {"sanity at 0, a card that gives", ItemUseEffectType::San, 5, 1, 0, "当前精神过低，继续使用该物品将导致死亡。是否继续？"},
        {"temperature 4, -4", ItemUseEffectType::Temperatrue, -4, 1, 4, "当前温度过低，继续使用该物品将导致死亡。是否继续？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from needs of 50, so the one set below is the only one near its limit
        // and the warning must name it.
        SetNeeds(50, 50, 50, 50);
        RoleRecord().clear_bag();
        // Picks the record field that matches the row. Temperature is the fallback, so a row for a
        // further kind of need has to get its own branch here.
        ProtoBuf::AttributeData* need = c.need == ItemUseEffectType::Food    ? RoleRecord().mutable_food()
                                        : c.need == ItemUseEffectType::Water ? RoleRecord().mutable_water()
                                        : c.need == ItemUseEffectType::San   ? RoleRecord().mutable_san()
                                                                             : RoleRecord().mutable_temperature();
        need->set_value(c.value);
        SetEffect(Salad, c.need, c.effect);
        Role().AddItem(Salad, 3);
        // The choice is opened directly, without the home screen and a drag, and its outcome is
        // read from the UseItem event instead of from the bag.
        auto* batch = manager.OpenPanel<BatchItemPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                        BatchItemPanel::MakeArgs(&Item(Salad), 3));
        ASSERT_NE(batch, nullptr);
        // The choice starts at 1 and ChangeCount takes a difference: for 3 copies it is given 2,
        // for 1 copy 0.
        batch->ChangeCount(c.copies - 1);
        std::vector<int32_t> used;
        // UseItem carries the item id as argument 0 and the number of copies as argument 1.
        const auto listener = EventCenter::Handler([&used](const eng::Args& args) { used.push_back(eng::Arg<int32_t>(args, 1, "t")); });
        EventCenter::AddListener(EventDef::UseItem, listener);
        batch->btn_confirm->onClick.Invoke();
        if (c.warning) {
            ASSERT_NE(Confirm(), nullptr);
            EXPECT_EQ(Confirm()->hintData.content, c.warning);
            EXPECT_EQ(Confirm()->hintData.title, "确认");
            // While the warning is open nothing may have been sent; its confirm button then
            // releases the use that was held back.
            EXPECT_TRUE(used.empty());
            Confirm()->btn_confirm->onClick.Invoke();
        }
        // One event carries the whole count: three copies give {3}, not three events of 1.
        EXPECT_EQ(used, std::vector<int32_t>{c.copies});
        EXPECT_EQ(Confirm(), nullptr);
        EXPECT_EQ(Batch(), nullptr) << "the choice closed";
        // The handler refers to this round's vector, so it has to go before the round ends.
        EventCenter::RemoveListener(EventDef::UseItem, listener);
    }
}

TEST_F(CardUseTest, ACancelledWarningUsesNothing) {
    // Food 10 with an effect of -10 lands exactly on 0, which is enough for the warning. Here it
    // comes from a plain drag of one card, not from the batch choice.
    SetNeeds(10, 50, 50, 50);
    SetEffect(Salad, ItemUseEffectType::Food, -10);
    ScorePanel* home = OpenWithSalads();
    eng::Node* role = eng::Node::FindInScene("Canvas/MainPanel/ScorePanel/middleContent/role");
    Drag(Card(*home)->GetNode(), role);
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->btn_cancel->onClick.Invoke();
    EXPECT_EQ(Held(Salad), 3);
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), 10);
    EXPECT_EQ(RoleRecord().itemusecount(), "");
}

TEST_F(CardUseTest, TheBatchChoiceStaysBetweenOneAndTheCopiesHeld) {
    ScorePanel* home = OpenWithSalads(2);
    // Dropping on the tray opens the choice and uses nothing yet.
    Drag(Card(*home)->GetNode(), eng::Node::FindInScene("Canvas/MainPanel/ScorePanel/bag/batchTarget"));
    BatchItemPanel* batch = Batch();
    ASSERT_NE(batch, nullptr);
    EXPECT_FALSE(batch->isFroce);
    EXPECT_EQ(batch->txt_count->GetText(), "1");
    struct Step {
        eng::Button* button;
        const char* count;
    };
    // With two copies held the count is clamped, not refused: +5 from 1 gives 2 rather than 6, and
    // -5 from 2 gives 1 rather than -3. A step of one at either end changes nothing.
    const Step steps[] = {{batch->btn_add5, "2"}, {batch->btn_add1, "2"}, {batch->btn_reduce1, "1"},
                          {batch->btn_reduce1, "1"}, {batch->btn_add1, "2"}, {batch->btn_reduce5, "1"}};
    for (const Step& step : steps) {
        step.button->onClick.Invoke();
        EXPECT_EQ(batch->txt_count->GetText(), step.count);
    }
    batch->btn_add5->onClick.Invoke();
    // Two salads add 60 food, so starting from 10 gives 70; from 50 the sum would already pass
    // 100.
    SetNeeds(10, 10, 50, 50);
    batch->btn_confirm->onClick.Invoke();
    EXPECT_EQ(Held(Salad), 0);
    EXPECT_FLOAT_EQ(RoleRecord().food().value(), 70) << "both cards";
    // Two copies used together still leave a single entry for the item.
    EXPECT_EQ(RoleRecord().itemusecount(), "103,");
}

TEST_F(CardUseTest, TheTutorialsBatchChoiceStandsAboveTheCoverAndRunsItsCallbackOnClosing) {
    int called = 0;
    // The tutorial's arguments add a callback, and the panel's own canvas is sorted at a fixed
    // order while it is open.
    auto* batch = manager.OpenPanel<BatchItemPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                    BatchItemPanel::MakeTutorialArgs(&Item(Salad), 1, [&called] { ++called; }));
    ASSERT_NE(batch, nullptr);
    const auto* canvas = batch->GetNode()->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), BatchItemPanel::TutorialSortingOrder);
    // Closing has to undo the sorting as well as call back, because the next opening may get the
    // same pooled panel. The canvas is still read afterwards, as closing does not destroy it.
    batch->Closed();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(canvas->OverrideSorting());
    // Opened again outside the tutorial, it neither sorts on top nor calls back.
    batch = manager.OpenPanel<BatchItemPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                              BatchItemPanel::MakeArgs(&Item(Salad), 1));
    EXPECT_FALSE(batch->GetNode()->GetComponent<eng::Canvas>()->OverrideSorting());
    batch->Closed();
    EXPECT_EQ(called, 1);
}

TEST_F(CardUseTest, ACardWithoutEffectsStaysAndTheRecordKeepsOneEntryPerItem) {
    ScorePanel* home = OpenWithSalads();
    ASSERT_NE(home, nullptr);
    Role().AddItem(SsrCard, 1);
    // The use is sent as an event, without a drag, so the drop target and the warning play no part
    // in this test.
    EventCenter::Call(EventDef::UseItem, eng::Args{SsrCard, int32_t{1}});
    EXPECT_EQ(Held(SsrCard), 1);
    EXPECT_EQ(RoleRecord().itemusecount(), "");
    EXPECT_FALSE(home->itemAtrObj->ActiveSelf());

    SetNeeds(20, 20, 50, 50);
    EventCenter::Call(EventDef::UseItem, eng::Args{Salad, int32_t{1}});
    EventCenter::Call(EventDef::UseItem, eng::Args{Salad, int32_t{1}});
    // Two separate uses take two of the three copies, but the second finds its id already in the
    // record and adds no further entry.
    EXPECT_EQ(Held(Salad), 1);
    EXPECT_EQ(RoleRecord().itemusecount(), "103,");
}

TEST_F(CardUseTest, ACardWhoseFirstEffectEndsTheRunOpensOneGameOverAndTheNextRunIsUntouched) {
    SetNeeds(10, 50, 50, 50);
    // Food 10 - 30 is below 0, so the first effect is lethal. SetEffect clears the dictionary, so
    // the water effect must be added after it to come second.
    SetEffect(Salad, ItemUseEffectType::Food, -30);
    ItemProxy& salad = Item(Salad);
    salad.effectDic.Set(static_cast<int32_t>(ItemUseEffectType::Water), ItemUseEffect{2, 2, -30});
    ScorePanel* home = OpenWithSalads();
    ASSERT_NE(home, nullptr);
    eng::Node* role = eng::Node::FindInScene("Canvas/MainPanel/ScorePanel/middleContent/role");
    Drag(Card(*home)->GetNode(), role);
    ASSERT_NE(Confirm(), nullptr);
    // The game-over screen ends the run and installs the next one's record at once, so the
    // effects applied are read from the need changes the use announces.
    struct EffectLog {
        std::vector<ItemUseEffectType> types;
        void On(const eng::Args& args) { types.push_back(eng::Arg<ItemUseEffectType>(args, 0, "test")); }
    } applied;
    const auto listener = EventCenter::Handler::Bind(&applied, &EffectLog::On);
    // Listening begins once the warning is open and stops right after the confirming click, so the
    // log holds just what that click applies.
    EventCenter::AddListener(EventDef::ItemEffect, listener);
    Confirm()->btn_confirm->onClick.Invoke();
    EventCenter::RemoveListener(EventDef::ItemEffect, listener);
    EXPECT_EQ(applied.types, std::vector<ItemUseEffectType>{ItemUseEffectType::Food}) << "the effect after the lethal one is not applied";
    engine.Step();
    EXPECT_TRUE(Data().IsRunEnded());
    int overs = 0;
    // The comparison adds 1 for every request with that name, so a second game-over screen would
    // show up as 2.
    for (const auto& request : manager.OpenRequests()) overs += request.name == "GameOverPanel";
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(ItemDragLock::IsHeld());

    home->Closed();
    Data().NewGame(1001, {}, 0);
    EXPECT_EQ(RoleRecord().itemusecount(), "");
    EXPECT_FALSE(Data().IsRunEnded());
}

TEST_F(CardUseTest, TheArrowFadesOneSegmentPer77UnitsOfItsBody) {
    // One arrow serves all the lengths below, so segments left over from a longer body would be
    // counted in the next case.
    auto* arrow = manager.OpenSingleView<ArrowSingle>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                      ArrowSingle::MakeArgs({0, 0, 0}, nullptr));
    ASSERT_NE(arrow, nullptr);
    // A fixed head size makes the counts exact. The expected lengths fit a body that is shorter
    // than the arrow by half the head, 20 units: 97 - 20 = 77 gives one segment, 96 - 20 = 76
    // none, and 400 - 20 = 380 four, with a remainder that draws nothing.
    arrow->arrowHead->Transform().SetSizeDelta({40, 40});
    struct Case {
        float length;
        std::vector<float> alphas;
    };
    // Each segment is 0.1 fainter than the one before it, starting at 1.
    const Case cases[] = {{200, {1, 0.9f}}, {96, {}}, {97, {1}}, {45, {}}, {400, {1, 0.9f, 0.8f, 0.7f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        arrow->PointTo({0, c.length, 0});
        std::vector<float> alphas;
        for (ArrowNodeSingle* node : Views<ArrowNodeSingle>(arrow->nodeContent)) {
            EXPECT_FLOAT_EQ(node->width, ArrowSingle::SegmentWidth);
            alphas.push_back(node->alpha);
        }
        ASSERT_EQ(alphas.size(), c.alphas.size());
        for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.alphas[i], 1e-5);
        // The stored length and the background's width take the full distance to the target,
        // without the deduction used for the segments.
        EXPECT_FLOAT_EQ(arrow->arrowLength, c.length);
        EXPECT_FLOAT_EQ(arrow->bg->Transform().SizeDelta().x, c.length);
    }
    arrow->Closed();
    // After closing, the head must be a child of the arrow again and the segments gone, so that
    // the pooled arrow starts clean.
    EXPECT_EQ(arrow->arrowHead->Parent(), arrow->GetNode());
    EXPECT_TRUE(Views<ArrowNodeSingle>(arrow->nodeContent).empty());
}
