#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "game/home/EventHappenPanel.h"
#include "game/market/CartSingle.h"
#include "game/market/ShelvesSingle.h"
#include "game/market/TradePanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "tests/screens/MarketYardFixture.h"

// The yard of a shipped run with a bag of the test's own, a trade screen of one character opened
// on the main layer, and its shelf and cart lines found by item and pressed as a player would.
class TradeScreenFixture : public MarketYardFixture {
protected:
    void SetUp() override {
        MarketYardFixture::SetUp();
        eng::Audio::Recording()->Clear();
    }

    static void SetBag(std::initializer_list<std::pair<int32_t, int32_t>> stacks) {
        RoleRecord().mutable_bag()->Clear();
        for (const auto& [id, count] : stacks) Role().AddItem(id, count);
    }
    static int32_t BagCount(int32_t id) {
        int32_t count = 0;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) count += entry.id() == id ? entry.itemcount() : 0;
        return count;
    }
    // Opens the screen T of the character and lets it finish opening.
    template <typename T>
    T* OpenTrade(NPCType npc) {
        T* trade = manager.OpenPanel<T>(manager.GetParentOfPanel(PanelType::MainPanel), true, T::MakeArgs(npc));
        Run(0.6f);
        return trade;
    }
    static ShelvesSingle* ShelfOf(const TradePanel* trade, int32_t id) {
        for (ShelvesSingle* shelf : Views<ShelvesSingle>(trade->shelvesContent))
            if (shelf->shelve->id == id) return shelf;
        return nullptr;
    }
    static CartSingle* CartOf(const TradePanel* trade, int32_t id) {
        for (CartSingle* cart : Views<CartSingle>(trade->cartContent))
            if (cart->shelve->id == id) return cart;
        return nullptr;
    }
    static std::vector<int32_t> ShelfIds(const TradePanel* trade) {
        std::vector<int32_t> ids;
        for (ShelvesSingle* shelf : Views<ShelvesSingle>(trade->shelvesContent)) ids.push_back(shelf->shelve->id);
        return ids;
    }
    // Holds the pointer on the view's card long enough for a long press.
    template <typename View>
    void LongPress(View* view) {
        const eng::Vec2 at = screentest::ScreenPoint(view->btn_click);
        engine->GetInput().PushDown(at);
        Run(0.5f);
        engine->GetInput().PushUp(at);
        Run(0.1f);
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    // Taps through every popup that opens.
    void ClosePopups() {
        while (EventHappenPanel* popup = Popup()) {
            popup->btn_next->Click();
            Run(0.6f);
        }
    }
    static size_t Plays(const char* clip) {
        const auto& records = eng::Audio::Recording()->Records();
        return static_cast<size_t>(std::ranges::count_if(records, [clip](const auto& r) { return r.clip == clip; }));
    }
    static float& World(WorldHiddenValue key) { return DataManager::DymanicProxy->WorldHiddenDic[key]; }
    static const ItemProxy& Item(int32_t id) { return *DataManager::DymanicProxy->Item(id); }
};
