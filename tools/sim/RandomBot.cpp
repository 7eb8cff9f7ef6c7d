/*
 * Plays a day by listing what can be done now, picking one entry uniformly and running it, until
 * sleep is picked, the run ends or the action cap is reached. The list is rebuilt for each action
 * because the last one may have changed the bag and the money.
 */
#include "tools/sim/RandomBot.h"

#include "game/data/DataManager.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tools/sim/HomeActions.h"

#include <functional>

namespace {

constexpr int32_t kTenDraw = 10;
// A day of random actions ends at the latest here, as if the player then slept.
constexpr int32_t kActionsPerDay = 100;

bool CanDraw(int32_t count) {
    return !CardDrawer::WarnsOfSanity(count) && DataManager::RoleProxy->Money() >= static_cast<float>(CardDrawer::Cost(count));
}

}  // namespace

void RandomBot::PlayDay() {
    for (int32_t action = 0; action < kActionsPerDay && !DataManager::Instance().IsRunEnded(); ++action) {
        // The empty function keeps the list from ever being empty, so Uniform gets at least 1.
        // With two usable entries and both draws possible there are five choices, each with a
        // chance of one in five.
        std::vector<std::function<void()>> choices{nullptr};  // the first is going to sleep
        for (const ProtoBuf::ItemData& entry : HomeActions::Bag()) {
            const ItemProxy* item = DataManager::DymanicProxy->Item(entry.id());
            if (item && !item->effectDic.empty() && entry.itemcount() > 0)
                choices.push_back([id = entry.id()] { HomeActions::UseCard(id, 1); });
        }
        for (const int32_t count : {1, kTenDraw})
            if (CanDraw(count)) choices.push_back([count] { HomeActions::Draw(count); });
        const std::function<void()>& chosen = choices[static_cast<size_t>(Uniform(static_cast<int32_t>(choices.size())))];
        if (!chosen) return;
        chosen();
    }
}

int32_t RandomBot::ChooseHax(const std::vector<int32_t>& offers) { return offers[static_cast<size_t>(Uniform(static_cast<int32_t>(offers.size())))]; }

bool RandomBot::TakesFirstChoice(const PlotData&) { return Uniform(2) == 0; }

// Both bounds are inclusive, so count must be at least 1; a count of 2 gives 0 or 1.
int32_t RandomBot::Uniform(int32_t count) { return std::uniform_int_distribution<int32_t>(0, count - 1)(random_); }
