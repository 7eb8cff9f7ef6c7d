#pragma once

namespace ProtoBuf {
class SaveData;
}

// The model of the run's role (the save's roleModel.role).
// It keeps the whole message: its record may be absent still, or replaced by a new run.
class RoleProxy {
public:
    explicit RoleProxy(ProtoBuf::SaveData& saveData);

    ProtoBuf::SaveData* saveData;
};
