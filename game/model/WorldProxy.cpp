#include "game/model/WorldProxy.h"

#include "proto/SaveData.pb.h"

WorldProxy::WorldProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}

bool WorldProxy::IsInBaoDong() const { return saveData->worldmodel().isinbaodong(); }

float WorldProxy::GetNewsInfluence(int32_t itemId) const {
    const ProtoBuf::WorldModel& world = saveData->worldmodel();
    for (const ProtoBuf::StockData& track : world.thisweeknews().thisweekstocklist()) {
        if (track.itemid() != itemId) continue;
        const int32_t today = world.date();
        return today >= 0 && today < track.perdayvaluelist_size() ? static_cast<float>(track.perdayvaluelist(today)) : 0.f;
    }
    return 0.f;
}
