/*
 * Decides whether using an item would use up one of the role's needs. ConfirmUse fetches the item
 * and role, LethalNeedText compares each need with the loss, and the UseItem event is raised at
 * once or after the player confirms.
 */
#include "game/home/ItemUseWarning.h"

#include <cmath>

#include "game/data/DataManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

namespace {

struct NeedAtRisk {
    ItemUseEffectType effect;
    // A pointer to the getter lets one loop read every need.
    const ProtoBuf::AttributeData& (ProtoBuf::RoleData::*value)() const;
    const char* text;
};

// The order matters: when several needs would run out, the first one here supplies the text.
const NeedAtRisk kNeeds[] = {
    {ItemUseEffectType::Food, &ProtoBuf::RoleData::food, "当前体力过低，继续使用该物品将导致死亡。是否继续？"},
    {ItemUseEffectType::Water, &ProtoBuf::RoleData::water, "当前饮水过低，继续使用该物品将导致死亡。是否继续？"},
    {ItemUseEffectType::San, &ProtoBuf::RoleData::san, "当前精神过低，继续使用该物品将导致死亡。是否继续？"},
    {ItemUseEffectType::Temperatrue, &ProtoBuf::RoleData::temperature, "当前温度过低，继续使用该物品将导致死亡。是否继续？"},
};

// A value of -5 used 3 times gives a loss of 15; gains and absent effects give 0. Multiplying as
// floats avoids integer overflow.
float Loss(const ItemProxy& item, ItemUseEffectType effect, int32_t count) {
    const ItemUseEffect* use = item.effectDic.Find(static_cast<int32_t>(effect));
    if (!use || use->value >= 0) return 0;
    return std::fabs(static_cast<float>(use->value) * static_cast<float>(count));
}

void RaiseUse(int32_t itemId, int32_t count) { EventCenter::Call(EventDef::UseItem, eng::Args{itemId, count}); }

}  // namespace

std::optional<std::string> ItemUseWarning::LethalNeedText(const ItemProxy& item, const ProtoBuf::RoleData& role,
                                                          int32_t count) {
    for (const NeedAtRisk& need : kNeeds)
        if ((role.*need.value)().value() <= Loss(item, need.effect, count)) return need.text;
    return std::nullopt;
}

void ItemUseWarning::ConfirmUse(int32_t itemId, int32_t count) {
    const ItemProxy* item = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(itemId) : nullptr;
    const ProtoBuf::RoleModel* model = DataManager::GetRoleModel();
    if (!item || !model) {
        eng::Log::Error("使用物品 {} 时没有物品或角色", itemId);
        return;
    }
    const std::optional<std::string> warning = LethalNeedText(*item, model->role(), count);
    if (!warning) return RaiseUse(itemId, count);
    // The id and count are captured by value because the answer can come after this call has
    // returned.
    PanelManager::Instance().OpenConfirmPanel("确认", *warning, [itemId, count] { RaiseUse(itemId, count); });
}
