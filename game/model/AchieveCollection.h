#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/framework/AchieveType.h"

namespace ProtoBuf {
class AchieveData;
class PlayerModel;
}  // namespace ProtoBuf
struct AchieveSetting;

// What the achievements screen pays out: the fate of an achievement's tiers and the collection
// milestones of SettingConstant::AchievementCountDic ("needed collected tiers:fate", "-1" at the
// end). The counting itself is PlayerProxy::GetAchievement.
class AchieveCollection {
public:
    AchieveCollection() = delete;

    struct Milestone {
        int32_t needed = 0;
        int32_t fate = 0;
        // Every milestone is paid: `needed` is the last one's, nothing more is paid.
        bool isEnd = false;
    };

    // An achievement row's fate per tier ("5|10|20"), in order.
    static std::vector<int32_t> TierRewards(const AchieveSetting& row);
    // The fate of the achievement's current tier (its progress, held within the tiers); 0
    // without a row or tiers.
    static int32_t CurrentTierReward(const ProtoBuf::AchieveData& data);
    // Collects the current tier of an achievement whose reward waits: its progress moves on and
    // PlayerProxy::AchievementRwardGet settles the status. Gives the tier's fate for the caller
    // to pay; nothing (and no change) when no reward waits, so a repeated collect pays once.
    static std::optional<int32_t> CollectTier(AchieveType type);

    // The collected tiers of every achievement: its progress, or all its tiers once every
    // tier is collected.
    static int32_t CollectedTotal(const ProtoBuf::PlayerModel& player);
    // The milestone at `index`; an index at the end ("-1") or past the table gives the end with
    // the previous milestone's needed count.
    static Milestone MilestoneAt(int32_t index);
    // Pays the next milestone's fate (PlayerProxy::ChangeFate, after the index moved on, so the
    // screen's refresh shows the following one) when the collected total reaches it. True when
    // paid; at the end or below the needed count nothing changes.
    static bool CollectMilestone();
};
