#include "game/market/TempDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"

TempDataManager& TempDataManager::Instance() {
    static TempDataManager instance;
    return instance;
}

void TempDataManager::AddCardFromTempBagToSlotList(const TempItemData& stack) {
    if (switchPanelSlotList.size() >= SlotCapacity) return;
    switchPanelSlotList.push_back(std::make_shared<TempItemData>(TempItemData{stack.id, 1, stack.dValue}));
    const auto inBag = std::ranges::find_if(switchPanelTempBagList, [&](const TempItemPtr& entry) { return entry->id == stack.id; });
    if (inBag != switchPanelTempBagList.end()) --(*inBag)->count;
    CallSlotListener();
    CallTempBagListener();
}

void TempDataManager::AddCardItemFromSlotToBag(int index) {
    if (index < 0 || static_cast<size_t>(index) >= switchPanelSlotList.size()) {
        eng::Log::Error("交易台没有第{}张卡", index);
        return;
    }
    const int32_t id = switchPanelSlotList[static_cast<size_t>(index)]->id;
    for (const TempItemPtr& entry : switchPanelTempBagList)
        if (entry->id == id) ++entry->count;
    switchPanelSlotList.erase(switchPanelSlotList.begin() + index);
    CallSlotListener();
    CallTempBagListener();
}
