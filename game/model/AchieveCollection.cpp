/*
 * Works out what collected achievement tiers pay and when the next collection milestone is due.
 * Progress and status live in the save data; the amounts come from setting text that is parsed
 * anew on each call. CollectTier moves one achievement on and hands the fate back to its caller,
 * whereas CollectMilestone compares the sum from CollectedTotal with the current milestone and
 * pays the fate itself.
 */
#include "game/model/AchieveCollection.h"

#include <algorithm>
#include <string>

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/SettingConstant.h"
#include "game/model/GrammarText.h"
#include "game/model/PlayerProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t RewardWaiting = -1;
constexpr int32_t AllTiersDone = 1;
constexpr const char* MilestoneEnd = "-1";

const AchieveSetting* RowOf(const ProtoBuf::AchieveData& data) {
    return DataManager::ReturnSettingByid<AchieveSetting>(data.settingid());
}

// "needed:fate" of a milestone, or nothing at the end or without an entry.
std::optional<AchieveCollection::Milestone> ReadMilestone(int32_t index) {
    const std::string* text = SettingConstant::AchievementCountDic.Find(index);
    if (!text || *text == MilestoneEnd) return std::nullopt;
    // "30:5" gives needed 30 and fate 5; a lone "30" gives fate 0.
    const std::vector<std::string_view> parts = GrammarText::Split(*text, ':');
    return AchieveCollection::Milestone{CommonUtil::ToInt32(parts.front()),
                                        parts.size() > 1 ? CommonUtil::ToInt32(parts[1]) : 0, false};
}

}  // namespace

std::vector<int32_t> AchieveCollection::TierRewards(const AchieveSetting& row) {
    std::vector<int32_t> rewards;
    if (!row.reward || row.reward->empty()) return rewards;
    for (const std::string_view piece : GrammarText::Split(*row.reward, '|')) rewards.push_back(CommonUtil::ToInt32(piece));
    return rewards;
}

int32_t AchieveCollection::CurrentTierReward(const ProtoBuf::AchieveData& data) {
    const AchieveSetting* row = RowOf(data);
    const std::vector<int32_t> rewards = row ? TierRewards(*row) : std::vector<int32_t>{};
    if (rewards.empty()) return 0;
    // An empty list has already returned, since the upper bound would be -1 for it. With
    // "5|10|20", progress 0 gives 5, progress 2 gives 20, and progress 3 is held at 20.
    const int32_t tier = std::clamp(data.progress(), 0, static_cast<int32_t>(rewards.size()) - 1);
    return rewards[static_cast<size_t>(tier)];
}

std::optional<int32_t> AchieveCollection::CollectTier(AchieveType type) {
    PlayerProxy& player = *DataManager::PlayerProxy;
    ProtoBuf::AchieveData* data = player.ReturnAchievementInfo(type);
    if (!data || data->status() != RewardWaiting) return std::nullopt;
    // Read before the progress moves, or the next tier's fate would be returned: at progress 1 of
    // "5|10|20" this gives 10 and the progress becomes 2.
    const int32_t reward = CurrentTierReward(*data);
    data->set_progress(data->progress() + 1);
    player.AchievementRwardGet(type);
    return reward;
}

int32_t AchieveCollection::CollectedTotal(const ProtoBuf::PlayerModel& player) {
    int32_t total = 0;
    for (const ProtoBuf::AchieveData& data : player.achievelist()) {
        if (data.status() != AllTiersDone) {
            total += data.progress();
            continue;
        }
        // A finished achievement counts its targets; without a row or targets, progress + 1 stands
        // in. An unfinished entry at progress 2 and a finished one with 3 targets total 5.
        const AchieveSetting* row = RowOf(data);
        const auto tiers = static_cast<int32_t>(row ? PlayerProxy::AchievementTargets(*row).size() : 0);
        total += tiers > 0 ? tiers : data.progress() + 1;
    }
    return total;
}

AchieveCollection::Milestone AchieveCollection::MilestoneAt(int32_t index) {
    if (std::optional<Milestone> milestone = ReadMilestone(index)) return *milestone;
    // Looks back one entry only, so an index further past the end gets needed 0.
    const std::optional<Milestone> previous = ReadMilestone(index - 1);
    return {previous ? previous->needed : 0, 0, true};
}

bool AchieveCollection::CollectMilestone() {
    ProtoBuf::PlayerModel& player = *DataManager::GetPlayerModel();
    const Milestone milestone = MilestoneAt(player.curachievecompletestatust());
    // A total equal to needed pays. The total is compared, not spent, and one call pays at most
    // one milestone.
    if (milestone.isEnd || CollectedTotal(player) < milestone.needed) return false;
    player.set_curachievecompletestatust(player.curachievecompletestatust() + 1);
    DataManager::PlayerProxy->ChangeFate(static_cast<float>(milestone.fate));
    return true;
}
