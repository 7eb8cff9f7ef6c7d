#include "game/model/PlayerProxy.h"

PlayerProxy::PlayerProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}
