#pragma once
#include <cstdint>

namespace ProtoBuf {
class SaveData;
}

// The model of the run's world (the save's worldModel).
// It keeps the whole message: its record may be absent still, or replaced by a new run.
class WorldProxy {
public:
    explicit WorldProxy(ProtoBuf::SaveData& saveData);

    // The riot is under way.
    bool IsInBaoDong() const;
    // Today's offset of the item's price track: the track's entry at today's weekday (1 to 7);
    // 0 when the item has no track or the track has no such entry.
    float GetNewsInfluence(int32_t itemId) const;

    ProtoBuf::SaveData* saveData;
};
