#include "game/model/RoleProxy.h"

RoleProxy::RoleProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}
