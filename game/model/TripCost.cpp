/*
 * Turns the weather's effect text into the charges of a trip, then lets each charge describe,
 * compare and pay itself. OfToday builds the list from the current weather; isSan afterwards
 * decides which need a charge reads and changes. The value stays text until it is used, because
 * the two needs are charged with different number conversions.
 */
#include "game/model/TripCost.h"

#include "game/data/DataManager.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/model/GrammarText.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

float TripCost::Amount() const { return CommonUtil::ToFloat(value); }

std::string TripCost::EffectString() const { return (isSan ? "san:" : "temperture:") + CommonUtil::ToText(Amount()); }

float TripCost::Need(const ProtoBuf::RoleData& role) const { return isSan ? role.san().value() : role.temperature().value(); }

void TripCost::Pay() const {
    if (isSan) DataManager::RoleProxy->ChangeSan(Amount());
    else DataManager::RoleProxy->ChangeTemperature(static_cast<float>(CommonUtil::ToInt32(value)));
}

// An effect "temperature:-5|san:-3" gives two charges, with the values "-5" and "-3". No world, no
// weather or no effect gives an empty list.
std::vector<TripCost> TripCost::OfToday() {
    std::vector<TripCost> costs;
    const WeatherSetting* weather = DataManager::WorldProxy ? DataManager::WorldProxy->Weather() : nullptr;
    if (!weather || !weather->effect) return costs;
    for (const std::string_view entry : GrammarText::Split(*weather->effect, '|')) {
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = entry.substr(0, colon);
        // The value is copied into a string of its own, so a charge does not depend on the weather
        // row's text.
        if (key == "temperature" || key == "san") costs.push_back({key == "san", std::string(entry.substr(colon + 1))});
    }
    return costs;
}
