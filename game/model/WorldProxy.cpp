#include "game/model/WorldProxy.h"

#include "proto/SaveData.pb.h"

WorldProxy::WorldProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}

bool WorldProxy::IsInBaoDong() const { return saveData->worldmodel().isinbaodong(); }
