// The trade screens' shelf and cart views from the shipped templates, and the scratch copies of
// the bag the screens build their shelves from: every shipped card fits both views, the guard's
// price arrows, how a line reacts to its screen's answers, and what each copy lets in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/EventCenter.h"
#include "game/framework/WorldHiddenValue.h"
#include "game/market/CartSingle.h"
#include "game/market/ShelvesSingle.h"
#include "game/market/TempDataManager.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tests/screens/CardViewFixture.h"

namespace {

// Opens the shelf and cart views on the main panel layer, drives them with clicks and raised
// events, and reads back their texts, pictures and active flags. The views announce a wish to move
// cards through ShelveChange or CartChange, and change their own count only when the matching
// ShelveUpdate or CartUpdate arrives. The tests play the screen's part and raise those answers by
// hand. The last test works on the TempDataManager singleton instead: it fills the bag, rebuilds
// the scratch lists under different world flags and checks their content and order. Those lists
// outlive a test, so it empties them at its end.
class ShelfCartTest : public CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        Install();
    }

    eng::Node* Layer() { return manager.GetParentOfPanel(PanelType::MainPanel); }
    ShelvesSingle* Shelf(ShelvePtr line, NPCType npc) {
        // The id is read in a statement of its own because the next one moves the line away, and a
        // moved-from shared pointer is null.
        const ItemProxy* item = DataManager::DymanicProxy->Item(line->id);
        return manager.OpenSingleView<ShelvesSingle>(Layer(), true, ShelvesSingle::MakeArgs(std::move(line), item, npc));
    }
    CartSingle* Cart(ShelvePtr line) { return manager.OpenSingleView<CartSingle>(Layer(), true, CartSingle::MakeArgs(std::move(line))); }
    static ShelvePtr Line(int32_t id, int32_t count, float price = 0.f, float origin = 0.f) {
        return std::make_shared<ShelveData>(ShelveData{id, "", count, price, origin});
    }
    // Every raise of `e` while the test listens, as [line id, n].
    struct Heard {
        // Kept in order of arrival, so comparing the whole vector also catches a missing, doubled
        // or swapped raise.
        std::vector<std::pair<int32_t, int32_t>> moves;
        void On(const eng::Args& args) {
            moves.emplace_back(eng::Arg<ShelvePtr>(args, 0, "test")->id, eng::Arg<int32_t>(args, 1, "test"));
        }
    };
    static std::vector<int32_t> Ids(const TempItemList& list) {
        std::vector<int32_t> ids;
        for (const TempItemPtr& entry : list) ids.push_back(entry->id);
        return ids;
    }
    static void FillBag() {
        auto& bag = *DataManager::GetRoleModel()->mutable_role()->mutable_bag();
        // Emptied first, so that the 2 added for each item is its whole count. The scratch copies
        // are later checked for exactly that number.
        bag.Clear();
        for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) DataManager::RoleProxy->AddItem(id, 2);
    }
    static float& World(WorldHiddenValue key) { return DataManager::DymanicProxy->WorldHiddenDic[key]; }
};

TEST_F(ShelfCartTest, EveryShippedCardFitsTheShelfOfEachTraderAndTheCart) {
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) {
        SCOPED_TRACE(id);
        for (const NPCType npc : {NPCType::Gangs, NPCType::Business, NPCType::Gambler}) {
            ShelvesSingle* shelf = Shelf(Line(id, 12, 195.f, 188.f), npc);
            ASSERT_NE(shelf, nullptr);
            // Effect and description exclude each other: an SSR card shows its description, any
            // other card its effect.
            EXPECT_EQ(shelf->face.obj_effect->ActiveSelf(), item->ItemType() != CardFace::SSRItemType);
            EXPECT_EQ(shelf->face.obj_des->ActiveSelf(), item->ItemType() == CardFace::SSRItemType);
            screentest::ExpectTextsFit(shelf->GetNode());
            shelf->Closed();
        }
        CartSingle* cart = Cart(Line(id, 12));
        ASSERT_NE(cart, nullptr);
        EXPECT_EQ(cart->face.obj_effect->ActiveSelf(), item->ItemType() != CardFace::SSRItemType);
        EXPECT_EQ(cart->txt_itemCount->GetText(), "X12");
        screentest::ExpectTextsFit(cart->GetNode());
        cart->Closed();
    }
}

TEST_F(ShelfCartTest, EachTraderShowsHisOwnPriceAndTheGuardHisArrows) {
    // The arrows follow the gap as a share of the original price. Against 10, a price of 12 is 20%
    // off and gives one arrow, 13 and 15 (30% and 50%) give two, and 16 (60%) gives three. A fall
    // counts the same way with the other picture: 8 gives one arrow, 4 gives three.
    struct Case {
        float price, origin;
        size_t arrows;
        const char* picture;  // of the arrows
        bool origin_shown;
    };
    const Case cases[] = {
        {12, 10, 1, "img_jiantou1", true}, {13, 10, 2, "img_jiantou1", true}, {15, 10, 2, "img_jiantou1", true},
        {16, 10, 3, "img_jiantou1", true}, {8, 10, 1, "img_jiantou2", true},  {4, 10, 3, "img_jiantou2", true},
        {10, 10, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " against " << c.origin);
        ShelvesSingle* shelf = Shelf(Line(104, 3, c.price, c.origin), NPCType::Business);
        ASSERT_NE(shelf, nullptr);
        EXPECT_TRUE(shelf->businessPrice->ActiveSelf());
        EXPECT_FALSE(shelf->gangsPrice->ActiveSelf());
        EXPECT_EQ(shelf->txt_businessprice->GetText(), CommonUtil::ToText(c.price));
        // Arrows light up from index 0 without gaps. The picture is compared on lit arrows only,
        // so the row with no arrows can leave its picture empty.
        for (size_t k = 0; k < ShelvesSingle::ArrowCount; ++k) {
            EXPECT_EQ(shelf->amplitude[k]->ActiveSelf(), k < c.arrows) << k;
            if (k < c.arrows) {
                EXPECT_EQ(Picture(shelf->img_amplitude[k]), c.picture);
            }
        }
        EXPECT_EQ(shelf->obj_oraginPrice->ActiveSelf(), c.origin_shown);
        if (c.origin_shown) {
            EXPECT_EQ(shelf->txt_oraginPrice->GetText(), "10");
        }
        shelf->Closed();
    }

    ShelvesSingle* gang = Shelf(Line(104, 3, 7.f), NPCType::Gangs);
    EXPECT_TRUE(gang->gangsPrice->ActiveSelf());
    EXPECT_FALSE(gang->businessPrice->ActiveSelf());
    EXPECT_EQ(gang->txt_gangsPrice->GetText(), "7");
    gang->Closed();
    ShelvesSingle* gambler = Shelf(Line(104, 3, 7.f), NPCType::Gambler);
    EXPECT_FALSE(gambler->gangsPrice->ActiveSelf());
    EXPECT_FALSE(gambler->businessPrice->ActiveSelf());
}

TEST_F(ShelfCartTest, AShelfLineTakesOneOrAllOfItsCardsAndFollowsOnlyItsOwnItemsAnswers) {
    Heard heard;
    EventCenter::AddListener(EventDef::ShelveChange, EventCenter::Handler::Bind(&heard, &Heard::On));
    ShelvePtr line = Line(104, 3);
    ShelvesSingle* shelf = Shelf(line, NPCType::Business);
    // A second line of another item stays open beside the first, so each raise and each answer has
    // a wrong view it could reach.
    ShelvesSingle* unlimited = Shelf(Line(105, ShelveData::Unlimited), NPCType::Gangs);
    ASSERT_NE(shelf, nullptr);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_EQ(shelf->txt_itemCount->GetText(), "拥有：3");
    EXPECT_EQ(unlimited->txt_itemCount->GetText(), "拥有：999");

    shelf->btn_click->Click();
    // The long press asks for 3 although a tap has just asked for 1: the view does not lower its
    // count by itself, it waits for the screen's answer.
    shelf->btn_click->longPressCallBack.Invoke();
    unlimited->btn_click->Click();
    unlimited->btn_click->longPressCallBack.Invoke();
    const std::vector<std::pair<int32_t, int32_t>> moves = {{104, 1}, {104, 3}, {105, 1}};
    EXPECT_EQ(heard.moves, moves) << "an unlimited line gives one card a tap and nothing to a long press";

    auto emptied = Line(104, 0);
    EventCenter::Call(EventDef::ShelveUpdate, eng::Args{Line(106, 0)});
    EXPECT_EQ(shelf->txt_itemCount->GetText(), "拥有：3") << "another item's answer";
    EventCenter::Call(EventDef::ShelveUpdate, eng::Args{emptied});
    // Compares pointers: the shelf adopts the very object in the answer, so whoever still holds it
    // shares its state with the view. The cart line copies instead.
    EXPECT_EQ(shelf->shelve, emptied);
    EXPECT_EQ(shelf->txt_itemCount->GetText(), "拥有：0");
    EXPECT_FALSE(shelf->btn_click->IsInteractable());
    heard.moves.clear();
    // Called directly because the disabled button no longer leads here. Both methods must refuse
    // an empty line by themselves.
    shelf->Click();
    shelf->SlecetAllCard();
    EXPECT_TRUE(heard.moves.empty()) << "a line of 0 does not react";

    // Closing has to undo the disabled state left by the count of 0, or the next line served by
    // this view could not be clicked.
    shelf->Closed();
    EXPECT_TRUE(shelf->btn_click->IsInteractable()) << "the pooled view reacts again";
    // An equal object and method pair finds the handler again. The listener lives on this test's
    // stack, so a registration left behind would point at a dead object.
    EventCenter::RemoveListener(EventDef::ShelveChange, EventCenter::Handler::Bind(&heard, &Heard::On));
}

TEST_F(ShelfCartTest, ACartLineGivesBackOneOrAllAndClosesOnceItsAnswerReachesZero) {
    Heard heard;
    EventCenter::AddListener(EventDef::CartChange, EventCenter::Handler::Bind(&heard, &Heard::On));
    CartSingle* cart = Cart(Line(104, 3));
    ASSERT_NE(cart, nullptr);
    cart->btn_click->Click();
    cart->btn_click->longPressCallBack.Invoke();
    const std::vector<std::pair<int32_t, int32_t>> moves = {{104, 1}, {104, 3}};
    EXPECT_EQ(heard.moves, moves);

    const ShelvePtr answer = Line(104, 2);
    EventCenter::Call(EventDef::CartUpdate, eng::Args{answer});
    EXPECT_EQ(cart->txt_itemCount->GetText(), "X2");
    EXPECT_NE(cart->shelve, answer) << "the view keeps a copy";
    // Changing the sender's object after the call must not reach the view, which stays at 2.
    answer->shelveCount = 5;
    EXPECT_EQ(cart->shelve->shelveCount, 2);
    // Six steps of 1/60 s look 0.1 s into the pulse; twelve more reach 0.3 s, by when the scale
    // must be back at exactly 1.
    engine.Step(6, 1.f / 60);
    EXPECT_GT(cart->content->Transform().LocalScale().x, 1.f) << "it pulses";
    engine.Step(12, 1.f / 60);
    EXPECT_FLOAT_EQ(cart->content->Transform().LocalScale().x, 1.f);

    // An answer of 0 closes a cart line, whereas a shelf line stays open showing 0.
    EventCenter::Call(EventDef::CartUpdate, eng::Args{Line(104, 0)});
    EXPECT_FALSE(cart->IsOpen());
    EventCenter::RemoveListener(EventDef::CartChange, EventCenter::Handler::Bind(&heard, &Heard::On));
}

TEST_F(ShelfCartTest, EachCopyOfTheBagLetsInWhatItsTraderTakesInItsOwnOrder) {
    FillBag();
    TempDataManager& scratch = TempDataManager::Instance();
    struct Case {
        float sellSSR, sellShuZhi;
        bool ssr, shuZhi;
    };
    // Any flag value but 0 lets the card in, so -1 and 2 count as much as 1. Each flag rules its
    // own card only.
    for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 2, false, true}, Case{-1, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.sellSSR << "/" << c.sellShuZhi);
        World(WorldHiddenValue::IsSellSSR) = c.sellSSR;
        World(WorldHiddenValue::IsSellShuZhi) = c.sellShuZhi;
        // Rebuilds the list rather than adding to it: after four rounds over the same bag each
        // admitted card still counts once.
        scratch.InitialBusinessPanelTempBag();
        const std::vector<int32_t> ids = Ids(scratch.businessPanelTempBagList);
        // Coal is in the bag but stays out of this copy whatever the flags say.
        EXPECT_EQ(std::ranges::count(ids, TempDataManager::CoalItem), 0);
        EXPECT_EQ(std::ranges::count(ids, TempDataManager::SSRItem), c.ssr ? 1 : 0);
        EXPECT_EQ(std::ranges::count(ids, TempDataManager::ShuZhiItem), c.shuZhi ? 1 : 0);
        // Ascending by original price minus selling price, so the best deals for the seller lead:
        // original 10 sold at 12 gives -2 and comes before original 10 sold at 8, which gives 2.
        EXPECT_TRUE(std::ranges::is_sorted(scratch.businessPanelTempBagList, {}, [](const TempItemPtr& e) { return e->dValue; }));
        for (const TempItemPtr& entry : scratch.businessPanelTempBagList) {
            const ItemProxy& item = Item(entry->id);
            EXPECT_FLOAT_EQ(entry->dValue, item.OraginPrice() - item.SellPrice());
            EXPECT_EQ(entry->count, 2);
        }
    }

    const auto byClass = [](const TempItemPtr& e) { return CommonUtil::ToInt32(Item(e->id).config->classisId); };
    scratch.InitialGambelPanelTempBag();
    // One entry for each item of the table except the ShuZhi card, so coal and the SSR card do get
    // into this copy.
    EXPECT_EQ(scratch.gambelPanelTempBagList.size(), DataManager::DymanicProxy->itemDic.size() - 1);
    EXPECT_EQ(std::ranges::count(Ids(scratch.gambelPanelTempBagList), TempDataManager::ShuZhiItem), 0);
    EXPECT_TRUE(std::ranges::is_sorted(scratch.gambelPanelTempBagList, {}, byClass));
    for (const float allowed : {0.f, 1.f}) {
        // The switch screen has a flag of its own; IsSellShuZhi is still 1 from the loop above and
        // must not let the card in here.
        World(WorldHiddenValue::IsSwitchShuZhi) = allowed;
        scratch.InitialSwithPanelTempBag();
        EXPECT_EQ(std::ranges::count(Ids(scratch.switchPanelTempBagList), TempDataManager::ShuZhiItem), allowed != 0.f ? 1 : 0);
        EXPECT_TRUE(std::ranges::is_sorted(scratch.switchPanelTempBagList, {}, byClass));
    }

    // Both copies start with 2 of item 104. The business copy goes 2 - 2 + 1 = 1, the gambling
    // copy 2 - 1 - 1 + 1 = 1. Each pair of calls must touch its own list only.
    scratch.SellItem(104, 2);
    scratch.RecallItem(104, 1);
    scratch.GiveItem(104);
    scratch.GiveItem(104);
    scratch.TalkItBackItem(104);
    const auto countOf = [](const TempItemList& list, int32_t id) {
        // The result of the search is dereferenced unchecked, so the id must be in the list.
        return (*std::ranges::find_if(list, [id](const TempItemPtr& e) { return e->id == id; }))->count;
    };
    EXPECT_EQ(countOf(scratch.businessPanelTempBagList, 104), 1);
    EXPECT_EQ(countOf(scratch.gambelPanelTempBagList, 104), 1);
    scratch.businessPanelTempBagList.clear();
    scratch.gambelPanelTempBagList.clear();
    scratch.switchPanelTempBagList.clear();
}

}  // namespace
