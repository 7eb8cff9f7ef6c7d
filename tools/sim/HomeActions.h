#pragma once
#include "proto/SaveData.pb.h"

#include <cstdint>

// What the home screen calls for the player's actions of a day, for the headless players: using
// cards from the bag and the paid draws. Each action ends with the frame it takes in play (the
// coalesced save is written there when an engine runs).
class HomeActions {
public:
    HomeActions() = delete;

    // Uses `count` cards of the bag's item `id`: the item's effects, then the cards leave the
    // bag. False, with the bag unchanged, when the item has no use effect or the run has ended.
    static bool UseCard(int32_t id, int32_t count);
    // Pays the home screen's price of `count` draws (1 or 10) and deals them through the draw
    // screen's steps (the extra card's popup left out). False, with nothing drawn, when the
    // money does not cover the price.
    static bool Draw(int32_t count);

    // The bag's entries, in bag order (the live record: an action may change it).
    static const google::protobuf::RepeatedPtrField<ProtoBuf::ItemData>& Bag();
    // One frame, when an engine runs: the frame's coalesced save is written at its end.
    static void EndFrame();
};
