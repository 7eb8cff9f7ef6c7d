#pragma once

namespace ProtoBuf {
class SaveData;
}

// The run's rule engine, rebuilt over the save at every installation. It is not saved itself.
class DymanicProxy {
public:
    explicit DymanicProxy(ProtoBuf::SaveData& saveData);

    ProtoBuf::SaveData* saveData;
};
