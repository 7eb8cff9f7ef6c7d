#pragma once

namespace ProtoBuf {
class SaveData;
}

// The model of the player's progress across runs (the save's playerModel).
// It keeps the whole message: its record may be absent still, or replaced by a new run.
class PlayerProxy {
public:
    explicit PlayerProxy(ProtoBuf::SaveData& saveData);

    ProtoBuf::SaveData* saveData;
};
