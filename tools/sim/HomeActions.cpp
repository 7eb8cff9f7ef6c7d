/*
 * Carries out a simulated player's card use and draws through the game's model. A completed action
 * changes the model first and ends the frame last, so the engine's step sees all of its changes
 * together.
 */
#include "tools/sim/HomeActions.h"

#include "engine/core/Engine.h"
#include "game/data/DataManager.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {
constexpr float kFrame = 1.f / 60.f;
}

bool HomeActions::UseCard(int32_t id, int32_t count) {
    ItemProxy* item = DataManager::DymanicProxy->Item(id);
    const bool used = item && item->UseThisItem(count);
    // The cards leave the bag only after the item accepted the use, so a refused use costs none,
    // though it still ends the frame.
    if (used) DataManager::RoleProxy->RemoveItem(id, count);
    EndFrame();
    return used;
}

// In the order the draw screen takes the steps: as it opens, as its dealing ends, as it closes.
bool HomeActions::Draw(int32_t count) {
    RoleProxy& role = *DataManager::RoleProxy;
    // Taken once, so the amount checked against the money is also the amount charged; money equal
    // to the cost is enough.
    const int32_t cost = CardDrawer::Cost(count);
    if (role.Money() < static_cast<float>(cost)) return false;
    role.ChangeMoney(-cost);
    CardDrawer::CountDraw(count);
    const CardDrawer::Draw draw = CardDrawer::StartDrawCard(count);
    CardDrawer::DrawAchievements(count, draw.SSRCount());
    CardDrawer::SanityEffect(count, draw);
    if (draw.SSRCount() > 0) DataManager::PlayerProxy->ChangeFate(draw.fateCount);
    CardDrawer::CountTotals(count, draw.SSRCount());
    CardDrawer::RollFreeTenDraw(count);
    DataManager::Instance().SaveData();
    EndFrame();
    return true;
}

const google::protobuf::RepeatedPtrField<ProtoBuf::ItemData>& HomeActions::Bag() {
    return DataManager::Instance().saveData()->rolemodel().role().bag();
}

void HomeActions::EndFrame() {
    if (eng::Engine::Exists()) eng::Engine::Get().Step(kFrame);
}
