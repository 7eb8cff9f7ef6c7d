#pragma once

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

    ProtoBuf::SaveData* saveData;
};
