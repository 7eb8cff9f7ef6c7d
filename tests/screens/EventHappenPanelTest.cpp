// The event popup opened through the screen manager from the shipped template, over the role of
// small rule tables: each effect key shown and applied, the queue, the kept callback and the
// end of a run while the popup is open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "framework/ScreenFixture.h"
#include "game/framework/ABManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/EventCenter.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/home/EventHappenPanel.h"
#include "game/model/PlayerProxy.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"
#include "tests/model/RoleFixture.h"

namespace {

using Cards = std::vector<std::pair<int32_t, int32_t>>;

// The shipped bundles (templates and pictures) in the data folder, under the small tables.
class EventHappenPanelTest : public screentest::ShippedScreens<RoleFixture> {
protected:
    // Gives the role known needs and money, so the figures in the tests can be worked out from 50
    // and 200.
    void SetUp() override {
        ShippedScreens::SetUp();
        SetNeeds(50, 50, 50, 50);
        RoleRecord().set_money(200);
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // The effect is applied as the popup opens, or queued if one is open already, so a test that
    // wants it shown at once must close the last popup first. The open popup is returned in both
    // cases.
    EventHappenPanel* Open(const std::string& effect, std::function<void()> callback = {}) {
        manager.OpenEventHappenPanelWithAction("事情发生了", effect, std::nullopt, std::move(callback));
        return Popup();
    }
    // Pairs of card id and count in the order of the views. Closed views are left out, so cards of
    // an earlier event don't count.
    static Cards Shown(const EventHappenPanel& popup) {
        Cards cards;
        for (EventHappenItemSingle* view : popup.itemContent->GetComponentsInChildren<EventHappenItemSingle>())
            if (view->IsOpen()) cards.emplace_back(view->itemId, view->count);
        return cards;
    }
    int32_t Count(int32_t id) {
        int32_t count = 0;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag())
            if (entry.id() == id) count += entry.itemcount();
        return count;
    }
    static float Fate() { return DataManager::PlayerProxy->FateCount(); }
    // Fate gained since the case began.
    float FateGain() const { return Fate() - fateBefore; }
    // Fate belongs to the player and is not put back with the role's values, so a gain is measured
    // from here. Set it before the popup opens, since opening already applies the effect.
    float fateBefore = 0;
};

struct KeyCase {
    const char* effect;
    const char* line;    // the value line, nullptr when it is hidden
    const char* result;  // the result word
    Cards cards;         // the item views
    // Runs while the popup is still open; it stays empty when there is nothing more to check.
    std::function<void()> check;
};

}  // namespace

TEST_F(EventHappenPanelTest, EachEffectKeyIsShownAndApplied) {
    // Parts of an effect are joined by | and applied in turn, but the popup has a single value
    // line, which shows the last value: getMoney:100|san:-5 leaves 300 money and 45 sanity and
    // shows -5. Cards are written id&count with / between them. The keys switch, getWorkingReward
    // and fateInfo show a gain without adding it, which is why their checks expect 0.
    const std::vector<KeyCase> cases = {
        {"getMoney:-50", "<sprite=4>-50", "你失去了", {}, [this] { EXPECT_EQ(Proxy().Money(), 150); }},
        {"getMoney:0", "<sprite=4>0", "你失去了", {}, [this] { EXPECT_EQ(Proxy().Money(), 200); }},
        {"getMoney:100|san:-5", "<sprite=3>-5", "你失去了", {},
         [this] { EXPECT_EQ(Proxy().Money(), 300); EXPECT_EQ(Proxy().San(), 45); }},
        {"food:10", "<sprite=1>+10", "你获得了", {}, [this] { EXPECT_EQ(Proxy().Food(), 60); }},
        {"temperture:-3", "<sprite=0>-3", "你失去了", {}, [this] { EXPECT_EQ(Proxy().Temperture(), 47); }},
        {"hp:-10", "<sprite=1>-10", "你失去了", {}, [this] { EXPECT_EQ(Proxy().Food(), 50); }},
        {"getFate:5", "<sprite=5>+5", "获得材料", {}, [this] { EXPECT_EQ(FateGain(), 5); }},
        {"fateInfo:2.5", "<sprite=5>+2.5", "获得材料", {}, [this] {
             EXPECT_EQ(FateGain(), 0);
             EXPECT_FALSE(Popup()->img_title1->GetNode()->ActiveSelf());
             EXPECT_TRUE(Popup()->img_title2->GetNode()->ActiveSelf());
         }},
        {"GetUpdateApkReward:20", "<sprite=5>+20", "你获得了", {}, [this] { EXPECT_EQ(FateGain(), 20); }},
        {"like:-3", "<sprite=6>-3", "好感降低", {}, {}},
        {"cardInfo:攻击提升", "攻击提升", "", {}, {}},
        {"status:10015", nullptr, "", {}, [this] {
             EXPECT_EQ(Held(), std::vector<int32_t>{10015});
             EXPECT_FALSE(Popup()->influenceContent->ActiveSelf());
         }},
        {"getItem:104&2/103&1", nullptr, "你获得了", {{104, 2}, {103, 1}},
         [this] { EXPECT_EQ(Count(104), 2); EXPECT_EQ(Count(103), 1); }},
        // A malformed card entry is skipped; the rest of the event goes on.
        {"getItem:104&1/oops/103&1|getMoney:7", "<sprite=4>+7", "你获得了", {{104, 1}, {103, 1}},
         [this] { EXPECT_EQ(Count(104), 1); EXPECT_EQ(Proxy().Money(), 207); }},
        {"switch:104&1", nullptr, "你获得了", {{104, 1}}, [this] { EXPECT_EQ(Count(104), 0); }},
        {"getWorkingReward:102&3", nullptr, "你获得了", {{102, 3}}, [this] { EXPECT_EQ(Count(102), 0); }},
        {"unknownKey:5", nullptr, "", {}, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.effect);
        // The cases share one role, so needs, money, bag and statuses are put back first;
        // otherwise the cards and money of one case would add up in the next.
        SetNeeds(50, 50, 50, 50);
        RoleRecord().set_money(200);
        RoleRecord().clear_bag();
        RoleRecord().clear_roletempstatuslist();
        fateBefore = Fate();
        EventHappenPanel* popup = Open(c.effect);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->txt_content->GetText(), "事情发生了");
        EXPECT_EQ(popup->addValue->ActiveSelf(), c.line != nullptr);
        // line is nullptr for a hidden value line, and comparing a string with a null pointer is
        // undefined.
        if (c.line) {
            EXPECT_EQ(popup->txt_influence->GetText(), c.line);
        }
        EXPECT_EQ(popup->txt_result->GetText(), c.result);
        // loseItem holds the card views for gains as well as losses, so it is tied to the cards
        // and not to the result word.
        EXPECT_EQ(popup->loseItem->ActiveSelf(), !c.cards.empty());
        EXPECT_EQ(Shown(*popup), c.cards);
        if (c.check) c.check();
        screentest::ExpectTextsFit(popup->GetNode());
        // Closing matters for the next case: with a popup left open, its event would be queued
        // instead of shown.
        popup->btn_next->Click();
        EXPECT_FALSE(popup->IsOpen());
    }
}

TEST_F(EventHappenPanelTest, QueuedEventsShowOneAtATimeEachFromACleanView) {
    EventHappenPanel* popup = Open("getItem:104&2");
    ASSERT_NE(popup, nullptr);
    // The second event has no cards and the third no effect at all, so each would show leftovers
    // of the one before if the view were not cleared.
    manager.OpenEventHappenPanel("第二件", "getMoney:30", std::nullopt);
    manager.OpenEventHappenPanel("第三件", std::nullopt, std::nullopt);
    EXPECT_EQ(Popup(), popup) << "later events queue in the open popup";
    EXPECT_EQ(Proxy().Money(), 200) << "a queued event is applied only when it is shown";

    popup->btn_next->Click();
    EXPECT_EQ(popup->txt_content->GetText(), "第二件");
    // 200 + 30: the queued event takes effect with the click that brings it up.
    EXPECT_EQ(Proxy().Money(), 230);
    EXPECT_EQ(popup->txt_result->GetText(), "你获得了");
    EXPECT_FALSE(popup->loseItem->ActiveSelf()) << "the first event's cards are gone";
    EXPECT_TRUE(Shown(*popup).empty());

    popup->btn_next->Click();
    EXPECT_EQ(popup->txt_content->GetText(), "第三件");
    EXPECT_EQ(popup->txt_result->GetText(), "");
    EXPECT_FALSE(popup->influenceContent->ActiveSelf());
    EXPECT_EQ(Proxy().Money(), 230);

    popup->btn_next->Click();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Popup(), nullptr);
    // The next event opens a popup of its own with only that event.
    EventHappenPanel* again = Open("getMoney:1");
    ASSERT_NE(again, nullptr);
    // A size of 1 shows that the three earlier events did not stay in the list.
    EXPECT_EQ(again->curEventDataList.size(), 1u);
}

TEST_F(EventHappenPanelTest, OnlyTheGiftAndTheRobberyKeepTheCallbackWhichRunsAfterTheRedraw) {
    std::vector<std::string> trace;
    const auto hear = [&](EventDef e, const char* name) {
        // name is copied, since the parameter is gone when the event fires, while trace is held by
        // reference. The listeners therefore have to be removed before the test returns.
        EventCenter::AddListener(e, EventCenter::Handler([&trace, name](const eng::Args&) { trace.push_back(name); }));
    };
    hear(EventDef::RoleBagDataChange, "bag");
    hear(EventDef::RoleDataChange, "role");

    // getMoney drops its callback: the close fires just the two redraw events, the bag's first.
    EventHappenPanel* popup = Open("getMoney:5", [&] { trace.push_back("callback"); });
    ASSERT_NE(popup, nullptr);
    popup->btn_next->Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"bag", "role"}));

    trace.clear();
    Script({2, 0, 0});  // the gift's item type, then two draws from its cards
    popup = Open("xiaodi:2", [&] { trace.push_back("callback"); });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(trace.empty());
    // Both draws take index 0, and one view stands for the two of them.
    EXPECT_EQ(Shown(*popup).size(), 1u);
    EXPECT_EQ(popup->txt_result->GetText(), "你获得了");
    popup->btn_next->Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"bag", "role", "callback"}));
    EventCenter::RemoveAllListener(EventDef::RoleBagDataChange);
    EventCenter::RemoveAllListener(EventDef::RoleDataChange);
}

TEST_F(EventHappenPanelTest, TheftTakesAtMostTheBagAndOnlyTheThiefsVictimRegainsSanity) {
    // The rule gives the victim of a theft 10 sanity back. It is on for both effects, so the
    // unchanged 50 after a robbery comes from the key alone.
    Rules().RoleHiddenDic[RoleHiddenValue::KuZhongZuoLe] = 1;
    for (const char* effect : {"stolen:5", "robbery:5"}) {
        SCOPED_TRACE(effect);
        RoleRecord().clear_bag();
        Proxy().AddItem(102, 1);
        Proxy().AddItem(103, 1);
        SetNeeds(50, 50, 50, 50);
        // Two indices for two cards: the effect asks for five, but the taking stops when the bag
        // is empty.
        Script({0, 0});
        EventHappenPanel* popup = Open(effect);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Proxy().CheckBagCardCount(), 0);
        EXPECT_EQ(Shown(*popup).size(), 2u);
        EXPECT_EQ(popup->txt_result->GetText(), "你失去了");
        EXPECT_EQ(Proxy().San(), std::string(effect) == "stolen:5" ? 60 : 50);
        popup->btn_next->Click();
    }
}

TEST_F(EventHappenPanelTest, TheDailyPassGiftAddsThreeSrCardsWhateverItsValue) {
    // Index 0 three times takes the first SR card each time. The bag adds the copies up to 3,
    // while the popup keeps a view for each. The 0 after the key is not a count here.
    Script({0, 0, 0});
    EventHappenPanel* popup = Open("getHappyItem:0");
    ASSERT_NE(popup, nullptr);
    const int32_t sr = SettingConstant::SRList.front();
    EXPECT_EQ(Count(sr), 3);
    EXPECT_EQ(Shown(*popup), (Cards{{sr, 1}, {sr, 1}, {sr, 1}}));
}

TEST_F(EventHappenPanelTest, WhenTheRunEndsTheRestOfTheEventAndTheQueueAreDropped) {
    fateBefore = Fate();
    EventHappenPanel* popup = Open("getMoney:1");
    ASSERT_NE(popup, nullptr);
    // -100 uses up a sanity of 50 and ends the run in the middle of the effect. Money stands at
    // 200 + 1 + 9 = 210 by then, the getFate part behind it is skipped, and the 40 of the last
    // event is not paid.
    manager.OpenEventHappenPanel("饿死", "getMoney:9|san:-100|getFate:5", std::nullopt);
    manager.OpenEventHappenPanel("之后", "getMoney:40", std::nullopt);
    popup->btn_next->Click();
    EXPECT_TRUE(Data().IsRunEnded());
    EXPECT_EQ(GameOvers().size(), 1u);
    EXPECT_EQ(Proxy().Money(), 210);
    EXPECT_EQ(FateGain(), 0) << "nothing after the change that ended the run";
    popup->btn_next->Click();
    EXPECT_FALSE(popup->IsOpen()) << "the event queued before the end was dropped";
    EXPECT_EQ(Proxy().Money(), 210);

    // The ending's own report opens after the end and is shown.
    popup = Open("fateInfo:3");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_influence->GetText(), "<sprite=5>+3");
    popup->btn_next->Click();

    NextRun();
    popup = Open("getMoney:1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->curEventDataList.size(), 1u);
    // Money goes on from 210, so 211 means this one event and nothing from the dropped queue.
    EXPECT_EQ(Proxy().Money(), 211);
}

// The popup with a value line and two cards, kept in the build tree (screenshots/event_popup.png):
// the dimmed yard around the plate, the inline money sprite, the card views and the warm button.
TEST_F(EventHappenPanelTest, ThePopupPictureShowsItsPlateValueLineCardsAndButton) {
    EventHappenPanel* popup = Open("getMoney:120|getItem:104&2/103&1");
    ASSERT_NE(popup, nullptr);
    engine.Step(30, 1.f / 60);  // past the opening animation
    screentest::ExpectTextsFit(popup->GetNode());
    engine->RenderFrame();
    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(engine->GetRenderer().SavePng((shots / "event_popup.png").string()));

    const eng::Renderer::Pixels pixels = engine->GetRenderer().ReadPixels();
    // Gives the colour in the middle of a widget, found from two opposite corners. Screen y runs
    // upwards and picture rows downwards, so the row is h - 1 - y: a point at the bottom, y = 0,
    // lies in the last row, 1919 of a picture 1920 high.
    const auto at = [&](eng::Component* widget) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        const uint32_t p = pixels.At(static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
        return std::array<int, 3>{static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff),
                                  static_cast<int>(p >> 8 & 0xff)};
    };
    // A point near the lower left corner, far outside the plate, where just the dimmed background
    // shows.
    const uint32_t edge = pixels.At(20, 1900);
    EXPECT_LT(((edge >> 24 & 0xff) + (edge >> 16 & 0xff) + (edge >> 8 & 0xff)) / 3, 30u) << "the yard is dimmed";
    const auto button = at(popup->btn_next);
    EXPECT_GT(button[0], button[2] + 80) << "the next button is ember";
    EXPECT_EQ(Shown(*popup).size(), 2u);
    // The money tag draws as the coin, far narrower than the tag written out.
    EXPECT_LT(popup->txt_influence->PreferredWidth(), 300);
}
