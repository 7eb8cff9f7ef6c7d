#include "game/model/DymanicProxy.h"

DymanicProxy::DymanicProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}
