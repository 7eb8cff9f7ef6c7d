/*
 * Rolls what befalls the role on the way home and returns the popups that tell of it. Walk adds
 * the tiredness first, stops there in the tutorial, and otherwise runs theft, pickpocketing and
 * beating in that order, which is also the order of the popups. Two flags on the role record
 * whether the theft and the pickpocketing are still open today; a roll that settles the matter
 * clears its flag. The beating has no flag.
 */
#include "game/model/WayHome.h"

#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kFatigue = "劳累几率增加";

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }
void Achieve(AchieveType type) { DataManager::PlayerProxy->GetAchievement(type, true); }

}  // namespace

std::vector<WayHome::Popup> WayHome::Walk(ProtoBuf::RoleData* role) {
    DataManager::RoleProxy->AddTempStatus(kFatigue);
    std::vector<Popup> popups;
    if (DataManager::PlayerProxy->IsGuide()) return popups;
    RollTheft(role, popups);
    RollPickpocket(role, popups);
    RollBeating(popups);
    return popups;
}

// If the table gave count 1 a weight of 0.6 and count 2 a weight of 0.4, a draw of 0.5 would give
// 1 and a draw of 0.7 would give 2.
int32_t WayHome::StolenCardCount(float r) {
    float sum = 0;
    int32_t last = 0;
    for (const auto& [count, weight] : SettingConstant::BeStolenProbaDic) {
        sum += weight;
        last = count;
        if (r <= sum) return count;
    }
    // The weights add up to 1; rounding must not leave a draw of 1 without a count.
    return last;
}

void WayHome::RollTheft(ProtoBuf::RoleData* role, std::vector<Popup>& popups) {
    // A set flag means that today's theft is still open. Without a role there is no theft.
    if (!role || !role->perdaybestolentimes()) return;
    if (GameRandom::Value() > Hidden(RoleHiddenValue::BeStolenProba)) {
        role->set_perdaybestolentimes(false);
        return;
    }
    // The thin bag is noticed only after the theft roll has succeeded. Returning here without
    // clearing the flag is what keeps the day's theft open.
    if (DataManager::RoleProxy->CheckBagCardCount() < TheftThreshold) return;
    const int32_t stolen = StolenCardCount(GameRandom::Value());
    popups.push_back({"被偷了", "stolen:" + CommonUtil::ToText(stolen)});
    if (stolen == 5) Achieve(AchieveType::到底是谁);
    role->set_perdaybestolentimes(false);
}

void WayHome::RollPickpocket(ProtoBuf::RoleData* role, std::vector<Popup>& popups) {
    if (!role || role->curjob().jobid() != PickpocketJob || !role->perdaystolentimes()) return;
    if (GameRandom::Value() <= Hidden(RoleHiddenValue::StolenProba)) {
        const int32_t most = CommonUtil::ToInt32(Hidden(RoleHiddenValue::StolenCount));
        // Range excludes its upper end: a most of 3 gives 1 to 3 cards. A most of 0 would leave an
        // empty range, so it counts as one card.
        const int32_t taken = most == 0 ? 1 : GameRandom::Range(1, most + 1);
        role->set_totalstolencount(role->totalstolencount() + taken);
        popups.push_back({"咦？我的口袋里怎么多了点东西？", "stole:" + CommonUtil::ToText(taken)});
        if (taken == 5) Achieve(AchieveType::神偷);
        // Tested with >= because a take can jump past the mark, for example from 48 to 52.
        if (role->totalstolencount() >= HabitualThief) Achieve(AchieveType::惯犯);
    } else {
        popups.push_back({"啧，偷卡被发现了。", std::nullopt});
    }
    // Success and discovery both use up the day's attempt.
    role->set_perdaystolentimes(false);
}

void WayHome::RollBeating(std::vector<Popup>& popups) {
    if (GameRandom::Value() > Hidden(RoleHiddenValue::BeatenByRobbers)) return;
    popups.push_back({"小子，交易市场的时候不跟我换卡，今天见你一次打你一次！", "hp:-20"});
    // The blow lands here, not in the popup. The popup's effect text repeats the figure, so the
    // two must be changed together.
    DataManager::RoleProxy->ChangeHP(BeatingLoss);
}
