/*
 * Builds the trade screens' copies of the role's bag and moves single cards between the exchange
 * copy and the table. The three builders share CopyBag and differ in their filter and sort key.
 * Moves change the table and the copy first and call the handlers last, so a handler sees both
 * lists already in step.
 */
#include "game/market/TempDataManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "proto/SaveData.pb.h"

namespace {

bool WorldAllows(WorldHiddenValue value) { return DataManager::DymanicProxy->ReturnWorldHiddenValueByType(value) != 0.f; }

// The role's bag entries that `keep` lets in, sorted stably by `sortKey` of their ids; the key
// is kept as dValue when `keyIsDValue`.
template <typename Keep, typename SortKey>
void CopyBag(TempItemList& list, Keep keep, SortKey sortKey, bool keyIsDValue) {
    // The key is worked out once per entry and sorted on alone, so entries with equal keys keep
    // their bag order: classes 3, 1, 3 come out as the second entry, then the first, then the
    // third.
    std::vector<std::pair<float, TempItemPtr>> keyed;
    for (const ProtoBuf::ItemData& entry : DataManager::GetRoleModel()->role().bag()) {
        if (!keep(entry.id())) continue;
        const float key = sortKey(entry.id());
        keyed.emplace_back(key, std::make_shared<TempItemData>(TempItemData{entry.id(), entry.itemcount(), keyIsDValue ? key : 0.f}));
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<float, TempItemPtr>::first);
    list.clear();
    for (auto& [key, entry] : keyed) list.push_back(std::move(entry));
}

// An id without an item or config gets 0, which sorts it ahead of positive class numbers instead
// of dropping it.
float CardClassNumber(int32_t id) {
    const ItemProxy* item = DataManager::DymanicProxy->Item(id);
    return item && item->config ? static_cast<float>(CommonUtil::ToInt32(item->config->classisId)) : 0.f;
}

float PriceGap(int32_t id) {
    const ItemProxy* item = DataManager::DymanicProxy->Item(id);
    return item ? item->OraginPrice() - item->SellPrice() : 0.f;
}

}  // namespace

TempDataManager& TempDataManager::Instance() {
    static TempDataManager instance;
    return instance;
}

void TempDataManager::AddCardFromTempBagToSlotList(const TempItemData& stack) {
    if (switchPanelSlotList.size() >= SlotCapacity) return;
    // The table gets its own record rather than the shared pointer, so later changes to the bag
    // copy's count leave this entry at 1.
    switchPanelSlotList.push_back(std::make_shared<TempItemData>(TempItemData{stack.id, 1, stack.dValue}));
    const auto inBag = std::ranges::find_if(switchPanelTempBagList, [&](const TempItemPtr& entry) { return entry->id == stack.id; });
    if (inBag != switchPanelTempBagList.end()) --(*inBag)->count;
    CallSlotListener();
    CallTempBagListener();
}

void TempDataManager::AddCardItemFromSlotToBag(int index) {
    // The negative test has to come before the cast, which would turn -1 into a huge index. After
    // a removal the later table entries move down by one, so indexes held from before no longer
    // fit.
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

void TempDataManager::InitialSwithPanelTempBag() {
    const bool shuZhi = WorldAllows(WorldHiddenValue::IsSwitchShuZhi);
    CopyBag(switchPanelTempBagList, [&](int32_t id) { return id != ShuZhiItem || shuZhi; }, CardClassNumber, false);
}

void TempDataManager::InitialBusinessPanelTempBag() {
    const bool ssr = WorldAllows(WorldHiddenValue::IsSellSSR), shuZhi = WorldAllows(WorldHiddenValue::IsSellShuZhi);
    CopyBag(businessPanelTempBagList,
            [&](int32_t id) { return id != CoalItem && (id != SSRItem || ssr) && (id != ShuZhiItem || shuZhi); }, PriceGap,
            true);
}

void TempDataManager::InitialGambelPanelTempBag() {
    CopyBag(gambelPanelTempBagList, [](int32_t id) { return id != ShuZhiItem; }, CardClassNumber, false);
}

// An entry that reaches 0 stays in the list, so giving the card back still finds it.
void TempDataManager::ChangeCount(TempItemList& list, int32_t id, int32_t change) {
    for (const TempItemPtr& entry : list)
        if (entry->id == id) entry->count += change;
}
