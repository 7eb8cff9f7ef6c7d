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

    TempItemList switchPanelTempBagList;  // the exchange screen's copy of the bag
    TempItemList switchPanelSlotList;     // the exchange table: at most four entries of count 1

    static constexpr size_t SlotCapacity = 4;

    // One card of `stack` onto the table: a copy of count 1 is appended and the first entry of the
    // exchange copy with the stack's id loses 1, then the table's and the copy's handlers are
    // called, in this order. A full table takes nothing and calls nobody.
    void AddCardFromTempBagToSlotList(const TempItemData& stack);
    // The table entry at `index` back into the exchange copy (every entry with its id gains 1),
    // then both handlers. An index off the table changes nothing (logged).
    void AddCardItemFromSlotToBag(int index);
    // Empties the table; no handler is called.
    void ClearSlotList() { switchPanelSlotList.clear(); }

    void AddSwitchPanelSlotListener(ListSignal::Handler handler) { slotListCallBack.Add(std::move(handler)); }
    void RemoveSwitchPanelSlotListener(const ListSignal::Handler& handler) { slotListCallBack.Remove(handler); }
    void AddSwitchPanelTempBagListener(ListSignal::Handler handler) { tempBagListCallBack.Add(std::move(handler)); }
    void RemoveSwitchPanelTempBagListener(const ListSignal::Handler& handler) { tempBagListCallBack.Remove(handler); }
    void CallSlotListener() const { slotListCallBack.Invoke(switchPanelSlotList); }
    void CallTempBagListener() const { tempBagListCallBack.Invoke(switchPanelTempBagList); }

private:
    ListSignal slotListCallBack;
    ListSignal tempBagListCallBack;
};
