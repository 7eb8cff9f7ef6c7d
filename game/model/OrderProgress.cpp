/*
 * Compares a weekly order's item lines with the bag and works out its payment, changing neither.
 * Of adds up the counts that Fraction turns into a ratio, IsReady gives a plain yes or no, and
 * Reward applies the tier bonus.
 */
#include "game/model/OrderProgress.h"

#include <algorithm>

#include "game/framework/CommonUtil.h"
#include "proto/SaveData.pb.h"

OrderProgress OrderProgress::Of(const ProtoBuf::OrderData& order, const Bag& bag) {
    OrderProgress progress;
    for (const ProtoBuf::ItemData& line : order.needitemlist()) {
        progress.needed += line.itemcount();
        // The cap stops a surplus of one item from covering a lack of another: an order for 3 and
        // 2 with 5 and 0 in the bag gives 3 of 5, a Fraction of 0.6.
        progress.held += std::min(HeldCount(bag, line.id()), line.itemcount());
    }
    return progress;
}

float OrderProgress::Fraction() const {
    return needed == 0 ? 1.f : static_cast<float>(held) / static_cast<float>(needed);
}

int32_t OrderProgress::HeldCount(const Bag& bag, int32_t itemId) {
    const auto entry = std::find_if(bag.begin(), bag.end(), [itemId](const ProtoBuf::ItemData& e) { return e.id() == itemId; });
    return entry == bag.end() ? 0 : entry->itemcount();
}

bool OrderProgress::IsReady(const ProtoBuf::OrderData& order, const Bag& bag) {
    return std::all_of(order.needitemlist().begin(), order.needitemlist().end(), [&bag](const ProtoBuf::ItemData& line) {
        return std::any_of(bag.begin(), bag.end(), [&line](const ProtoBuf::ItemData& entry) {
            return entry.id() == line.id() && entry.itemcount() >= line.itemcount();
        });
    });
}

float OrderProgress::Multiplier(int32_t addRate) {
    switch (addRate) {
        case 0: return 1.2f;
        case 1: return 1.5f;
        case 2: return 2.f;
        default: return 0.f;
    }
}

int32_t OrderProgress::Reward(const ProtoBuf::OrderData& order) {
    // Tier 1 with 5 money gives 7.5, paid as 7.
    return CommonUtil::ToInt32(Multiplier(order.addrate()) * order.money());
}
