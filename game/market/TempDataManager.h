#pragma once
#include <cstddef>

#include "engine/core/Signal.h"
#include "game/market/TempItemData.h"

// The trade screens' scratch copies of the bag and the exchange table. Nothing here reaches the
// saved game: the screens' deal buttons do that. Lives for the whole program; the lists keep
// their last content between visits.
class TempDataManager {
public:
    using ListSignal = eng::Signal<const TempItemList&>;

    static TempDataManager& Instance();

    TempItemList switchPanelTempBagList;    // the exchange screen's copy of the bag
    TempItemList switchPanelSlotList;       // the exchange table: at most four entries of count 1
    TempItemList switchPanelNpcSlotList;    // kept empty
    TempItemList businessPanelTempBagList;  // the guard's screen's copy of the bag
    TempItemList gambelPanelTempBagList;    // the gambler's screen's copy of the bag

    static constexpr size_t SlotCapacity = 4;
    static constexpr int32_t SSRItem = 101;
    static constexpr int32_t CoalItem = 114;
    static constexpr int32_t ShuZhiItem = 115;

    // Each builder empties its list and copies the role's bag entries (id and count, in bag
    // order) that it lets in, then sorts them stably:
    //   exchange  leaves out 115 while the world value IsSwitchShuZhi is 0; by card class number
    //   guard     leaves out 114 always, 101 while IsSellSSR is 0, 115 while IsSellShuZhi is 0;
    //             by dValue = origin price - sell price, ascending
    //   gambler   leaves out 115 always; by card class number
    void InitialSwithPanelTempBag();
    void InitialBusinessPanelTempBag();
    void InitialGambelPanelTempBag();

    // One card of `stack` onto the table: a copy of count 1 is appended and the first entry of the
    // exchange copy with the stack's id loses 1, then the table's and the copy's handlers are
    // called, in this order. A full table takes nothing and calls nobody.
    void AddCardFromTempBagToSlotList(const TempItemData& stack);
    // The table entry at `index` back into the exchange copy (every entry with its id gains 1),
    // then both handlers. An index off the table changes nothing (logged).
    void AddCardItemFromSlotToBag(int index);
    // Empties the table; no handler is called.
    void ClearSlotList() { switchPanelSlotList.clear(); }
    // Every entry of the exchange copy with the stack's id loses 1; no handler is called.
    void RemoveCardItemToBag(const TempItemData& stack) { ChangeCount(switchPanelTempBagList, stack.id, -1); }

    // The guard's copy: every entry with the id loses, or gains, n.
    void SellItem(int32_t id, int32_t n) { ChangeCount(businessPanelTempBagList, id, -n); }
    void RecallItem(int32_t id, int32_t n) { ChangeCount(businessPanelTempBagList, id, n); }
    // The gambler's copy: every entry with the id loses, or gains, 1.
    void GiveItem(int32_t id) { ChangeCount(gambelPanelTempBagList, id, -1); }
    void TalkItBackItem(int32_t id) { ChangeCount(gambelPanelTempBagList, id, 1); }

    void AddSwitchPanelSlotListener(ListSignal::Handler handler) { slotListCallBack.Add(std::move(handler)); }
    void RemoveSwitchPanelSlotListener(const ListSignal::Handler& handler) { slotListCallBack.Remove(handler); }
    void AddSwitchPanelTempBagListener(ListSignal::Handler handler) { tempBagListCallBack.Add(std::move(handler)); }
    void RemoveSwitchPanelTempBagListener(const ListSignal::Handler& handler) { tempBagListCallBack.Remove(handler); }
    void CallSlotListener() const { slotListCallBack.Invoke(switchPanelSlotList); }
    void CallTempBagListener() const { tempBagListCallBack.Invoke(switchPanelTempBagList); }

private:
    static void ChangeCount(TempItemList& list, int32_t id, int32_t change);

    ListSignal slotListCallBack;
    ListSignal tempBagListCallBack;
};
