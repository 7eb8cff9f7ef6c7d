/*
 * Each query switches on the one stored effect and reads the matching figure from the data hub's
 * proxies at the time of the call, so a need holds no value of its own. In those switches the
 * default branch is temperature, so an effect outside the other three is read as temperature too.
 * EffectOf works from the item it is handed instead and needs no proxy.
 */
#include "tools/sim/SimNeed.h"

#include "game/data/DataManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"

namespace {

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

}  // namespace

float SimNeed::Value() const {
    const RoleProxy& role = *DataManager::RoleProxy;
    switch (effect) {
        case ItemUseEffectType::Food: return role.Food();
        case ItemUseEffectType::Water: return role.Water();
        case ItemUseEffectType::San: return role.San();
        default: return role.Temperture();
    }
}

float SimNeed::BaseLine() const {
    switch (effect) {
        case ItemUseEffectType::Food: return Hidden(RoleHiddenValue::Food_BaseLine);
        case ItemUseEffectType::Water: return Hidden(RoleHiddenValue::Water_BaseLine);
        case ItemUseEffectType::San: return Hidden(RoleHiddenValue::San_BaseLine);
        default: return Hidden(RoleHiddenValue::Temp_BaseLine);
    }
}

float SimNeed::TonightsChange() const {
    switch (effect) {
        case ItemUseEffectType::Food: return Hidden(RoleHiddenValue::FoodDValue);
        case ItemUseEffectType::Water: return Hidden(RoleHiddenValue::WaterDValue);
        case ItemUseEffectType::San:
            // The sleep part counts only when the flag reads exactly 1, while the other influence
            // is added either way: with 5 and -3 the change is 2 with sleep and -3 without.
            return (Hidden(RoleHiddenValue::WhetherSleep) == 1.f ? Hidden(RoleHiddenValue::SleepSanAddValue) : 0.f) +
                   Hidden(RoleHiddenValue::OtherSanInfluenceValue);
        default: return Hidden(RoleHiddenValue::TemperatureDValue);
    }
}

int32_t SimNeed::EffectOf(const ItemProxy& item, int32_t count) const {
    int32_t total = 0;
    // Matching entries add up: two entries of 3 and -1 on this need, with a count of 2, give 6 - 2
    // = 4.
    for (const auto& [key, use] : item.effectDic)
        if (use.type == static_cast<int32_t>(effect)) total += use.value * count;
    return total;
}

const std::array<SimNeed, 4>& SimNeed::All() {
    static const std::array<SimNeed, 4> needs = {SimNeed{ItemUseEffectType::Food}, SimNeed{ItemUseEffectType::Water},
                                                 SimNeed{ItemUseEffectType::San}, SimNeed{ItemUseEffectType::Temperatrue}};
    return needs;
}
