#pragma once
#include "game/framework/AchieveType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ProtoBuf {
class AchieveData;
class ItemTreeData;
class JobData;
class PlayerModel;
class SaveData;
}  // namespace ProtoBuf
struct AchieveSetting;
struct ItemTreeSetting;

// The model of the player's progress across runs (the save's playerModel): fate, tutorial steps
// and first-appearance plots, tutorial dialogues, achievements, the account and the other games
// to advertise. It keeps the whole message, so it reads whatever player record is installed.
//
// Status codes differ by kind: a tutorial step or plot (GuideData) is 0 not started, 2 ongoing,
// 1 finished; a dialogue (DialogGuideData) is 0 not started, 1 ongoing, 2 finished.
class PlayerProxy {
public:
    explicit PlayerProxy(ProtoBuf::SaveData& saveData);

    // ---- Fate ("命运之砂"), never below 0. Fate changes save at once.
    float FateCount() const;
    // Fate plus value, or 0 when the sum is 0 or less; then OnValueChanged.
    void ChangeFate(float value);
    // Raises EventDef.PlayerDataChange, then asks for a save.
    void OnValueChanged();
    // A balance equal to the price is enough.
    bool CheckIsFateCountEnough(float value) const;

    // ---- Job levels and card upgrades bought with fate between runs (the fate shop). Every
    // payment saves at once, before the level or the upgrade is raised; those, and a new offer,
    // reach the file with the next save. Nothing is paid on a refusal.
    static constexpr int32_t MaxJobLevel = 4;
    static constexpr int32_t ItemTreeOfferSize = 3;
    static constexpr float ItemTreeRandomCost = 1.f;
    enum class FateBuy { Bought, Locked, TopLevel, FateShort };
    // The player's record of the job, or null.
    ProtoBuf::JobData* ReturnJobData(int32_t jobId) const;
    // The price of the level after `level`; at the top level the price of the top level (it is
    // shown, never paid), 0 for a level outside 1 to 4.
    static int32_t JobLevelUpCost(int32_t level);
    // Raises the job by one level for its price. Refused when the job is locked (or the player
    // has no record of it), at the top level, or with less fate than the price. Bringing a job
    // to the top level counts the achievement 长大了 every time, not once per run.
    FateBuy LevelUpJob(int32_t jobId);
    // The player's entry of the upgrade row, or null when it was never bought.
    ProtoBuf::ItemTreeData* ReturnItemTreeData(int32_t itemTreeId) const;
    // The price of the row's next purchase: price k of its '|'-separated prices for the
    // (k+1)-th purchase, a single price every time; past the last price the last one.
    int32_t ItemTreeCost(const ItemTreeSetting& row) const;
    // The upgrade's level that buying it gives: 1 when it was never bought, else 1 + times
    // bought, at most its maxCount.
    int32_t ItemTreeNextLevel(const ItemTreeSetting& row) const;
    // It was bought before and buying it again reaches its maxCount (the shop writes "Lv.max").
    bool ItemTreeBuysLastLevel(const ItemTreeSetting& row) const;
    // A new offer of three upgrades drawn uniformly (repeats allowed) among the rows, in table
    // order, that are not bought up; empty when every one is. A bought-up entry is set to
    // exactly its maxCount. A paid offer costs 1 fate and is refused (false) with less.
    bool ItemTreeRandom(bool paid);
    // Buys the row once for its price: its entry is raised by 1 (at most maxCount) or made with 1,
    // then a new offer is made without charge. False, with nothing changed, on too little fate.
    bool BuyItemTree(const ItemTreeSetting& row);

    // ---- Tutorial steps and first-appearance plots. Saved with the next save.
    // The first entry's status; 1 (finished) and an error line when the save has none.
    int32_t GetGuideStatus(int32_t id) const;
    // The first entry becomes ongoing unless it is finished.
    void PutNewGuideOngoing(int32_t id);
    // Finishes every step listed in the stage end of the last tutorial row with that id.
    void FinishNewGuideById(int32_t id);
    // A tutorial step other than 10014 and 10015 is running.
    bool IsGuide() const;
    // Records the plot as played: a new finished entry, or the existing one finished.
    void SetNPCGuideFinish(int32_t plotId);
    // The first entry's status; 0 when there is none.
    int32_t GetNPCGuideStatus(int32_t plotId) const;

    // ---- Tutorial dialogues. Saved with the next save.
    // The first entry's status; 1 when there is none.
    int32_t GetDialogGuideStatus(int32_t id) const;
    // Whether the player record holds an entry of the dialogue.
    bool HasDialogGuide(int32_t id) const;
    // The first entry becomes ongoing unless it is finished.
    void PutDialogueOngoing(int32_t id);
    void FinishDialogGuideById(int32_t id);
    // Whether the dialogue may be shown now: its prerequisite tutorial step (if any) is finished
    // and the dialogue has not started.
    bool CheckDiaologue(int32_t id) const;

    // ---- Achievements. Saved with the next save.
    // Counts one event of the achievement; with isChangeComplete it counts at most once a run.
    // Reaching the current tier's target raises EventDef.AchievementComplete [settingId] (the toast)
    // and marks the reward as waiting.
    void GetAchievement(AchieveType type, bool isChangeComplete);
    // After the achievement screen paid the current tier and advanced its progress: the next
    // reward waits if its target is reached already, else the achievement counts on.
    void AchievementRwardGet(AchieveType type);
    // The first entry of that type, or null.
    ProtoBuf::AchieveData* ReturnAchievementInfo(AchieveType type) const;
    // Some reward waits (the start menu marks its achievement button).
    bool IsAchievementNoGet() const;
    // An achievement row's tier targets ("1|5|10"), in order.
    static std::vector<int32_t> AchievementTargets(const AchieveSetting& row);

    // ---- The account and the other games to advertise.
    const std::string& UserIdentifier() const;
    void SetUserIdentifier(const std::string& value);
    // 2 once a run has been won in a way that unlocks the hard mode.
    int32_t IsOverEsayGame() const;
    void SetIsOverEsayGame(int32_t value);
    bool IsBuyHappyCard() const;
    std::vector<int32_t> CurShareGameId() const;
    // The game's link was followed: it moves to the followed list, its pictures are deleted,
    // EventDef.ShareGameUpdate is raised and the save asked for.
    void CompleteShareGame(int32_t id);

    ProtoBuf::SaveData* saveData;

private:
    ProtoBuf::PlayerModel& Player() const;
};
