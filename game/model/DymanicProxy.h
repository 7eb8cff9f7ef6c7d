#pragma once
#include "game/framework/WorldHiddenValue.h"

#include <map>

namespace ProtoBuf {
class SaveData;
}

// The run's rule engine, rebuilt over the save at every installation. It is not saved itself.
class DymanicProxy {
public:
    explicit DymanicProxy(ProtoBuf::SaveData& saveData);

    ProtoBuf::SaveData* saveData;
    // The world's hidden values by key.
    std::map<WorldHiddenValue, float> WorldHiddenDic;
};
