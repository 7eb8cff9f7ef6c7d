#pragma once
#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

namespace ProtoBuf {
class ItemData;
class OrderData;
}  // namespace ProtoBuf

// How far the bag goes towards one weekly order, and what the order pays. The bag is read by
// its first entry of each item id.
class OrderProgress {
public:
    using Bag = google::protobuf::RepeatedPtrField<ProtoBuf::ItemData>;

    // The cards the order asks for, and those of them the bag holds (each line counts at most
    // its own count).
    int32_t needed = 0;
    int32_t held = 0;

    static OrderProgress Of(const ProtoBuf::OrderData& order, const Bag& bag);
    // held / needed; an order that asks for nothing is complete (1).
    float Fraction() const;

    // The cards of the first bag entry of the item; 0 when the bag lacks it.
    static int32_t HeldCount(const Bag& bag, int32_t itemId);
    // Every line has a bag entry of its item holding at least its count; true with no lines.
    static bool IsReady(const ProtoBuf::OrderData& order, const Bag& bag);
    // The bonus by tier: 1.2, 1.5 and 2 for tiers 0, 1 and 2; 0 for any other tier.
    static float Multiplier(int32_t addRate);
    // The money the order pays: its base money times the tier's bonus, truncated.
    static int32_t Reward(const ProtoBuf::OrderData& order);
};
