/*
 * Reads and changes the player record inside the save: fate, the fate shop, tutorial steps,
 * dialogues, achievements and shared games. A lookup returns a pointer straight into the save
 * message, so writing through it changes the record at once. Fate changes and a followed game link
 * also ask for a save; the other setters only change memory and wait for someone else's save. A
 * purchase goes through the fate check, then ChangeFate, and only then raises the level.
 * Achievements move between GetAchievement, which counts and marks a reward as waiting, and
 * AchievementRwardGet, which settles the status after the tier was paid.
 */
#include "game/model/PlayerProxy.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/setting/ItemTreeSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/SettingConstant.h"
#include "game/model/GrammarText.h"
#include "proto/SaveData.pb.h"

#include <algorithm>

namespace {

// The first entry of a progress list with that setting id, or null.
template <class List>
auto* FirstEntry(List& list, int32_t id) {
    // The result points into the list itself, so it must not be kept once entries are erased. When
    // an id occurs twice, only the earlier entry is seen by the methods that use this lookup.
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.settingid() == id; });
    return found == list.end() ? nullptr : &*found;
}

constexpr int32_t GuideOngoing = 2;
constexpr int32_t GuideFinished = 1;
constexpr int32_t DialogueOngoing = 1;
constexpr int32_t DialogueFinished = 2;
constexpr int32_t RewardWaiting = -1;
constexpr int32_t AllTiersDone = 1;

}  // namespace

PlayerProxy::PlayerProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}

// The record is fetched from the save on each call instead of being kept. The accessor creates the
// record when it is absent, so even a const reader may add an empty one.
ProtoBuf::PlayerModel& PlayerProxy::Player() const { return *saveData->mutable_playermodel(); }

float PlayerProxy::FateCount() const { return Player().fatecount(); }

void PlayerProxy::ChangeFate(float value) {
    // The sum is cut at 0 rather than refused: with 3 fate, a change of -5 stores 0. Code that
    // spends fate therefore has to ask CheckIsFateCountEnough first, or it would buy for less than
    // the price.
    const float fate = Player().fatecount() + value;
    Player().set_fatecount(fate > 0.f ? fate : 0.f);
    OnValueChanged();
}

void PlayerProxy::OnValueChanged() {
    EventCenter::Call(EventDef::PlayerDataChange);
    DataManager::Instance().SaveData();
}

bool PlayerProxy::CheckIsFateCountEnough(float value) const { return Player().fatecount() >= value; }

ProtoBuf::JobData* PlayerProxy::ReturnJobData(int32_t jobId) const {
    auto& jobs = *Player().mutable_fatedata()->mutable_joblist();
    const auto found = std::find_if(jobs.begin(), jobs.end(), [jobId](const ProtoBuf::JobData& job) { return job.jobid() == jobId; });
    return found == jobs.end() ? nullptr : &*found;
}

int32_t PlayerProxy::JobLevelUpCost(int32_t level) {
    const int32_t* price = SettingConstant::JobLevelUpCountDic.Find(level);
    return price ? *price : 0;
}

// The checks run from the job to the purse, so a locked job reports Locked even when fate is short
// too. At level 3 the price is the one stored for 3; after payment the count becomes 4, which is
// MaxJobLevel, and the achievement is counted.
PlayerProxy::FateBuy PlayerProxy::LevelUpJob(int32_t jobId) {
    ProtoBuf::JobData* job = ReturnJobData(jobId);
    if (!job || job->islock()) return FateBuy::Locked;
    if (job->unlockcount() >= MaxJobLevel) return FateBuy::TopLevel;
    const int32_t cost = JobLevelUpCost(job->unlockcount());
    if (!CheckIsFateCountEnough(static_cast<float>(cost))) return FateBuy::FateShort;
    // The price was read from the old level, so it has to be worked out before the level is
    // raised. The job pointer is used again after this call, so whatever reacts to the event must
    // leave the job's entry in place.
    ChangeFate(static_cast<float>(-cost));
    job->set_unlockcount(job->unlockcount() + 1);
    if (job->unlockcount() >= MaxJobLevel) GetAchievement(AchieveType::长大了, false);
    return FateBuy::Bought;
}

ProtoBuf::ItemTreeData* PlayerProxy::ReturnItemTreeData(int32_t itemTreeId) const {
    auto& bought = *Player().mutable_fatedata()->mutable_itemtreelist();
    const auto found = std::find_if(bought.begin(), bought.end(),
                                    [itemTreeId](const ProtoBuf::ItemTreeData& entry) { return entry.itemtreeid() == itemTreeId; });
    return found == bought.end() ? nullptr : &*found;
}

int32_t PlayerProxy::ItemTreeCost(const ItemTreeSetting& row) const {
    const std::vector<std::string_view> prices = GrammarText::Split(CommonUtil::Text(row.cost).View(), '|');
    const ProtoBuf::ItemTreeData* entry = ReturnItemTreeData(CommonUtil::ToInt32(row.id));
    // The number of purchases made so far is the index of the next price. With prices "1|2|5", no
    // entry gives index 0 and price 1, one purchase gives 2, and seven purchases are held at index
    // 2 and give 5. A negative count is read as 0. The row must hold at least one price, as the
    // last index is size minus 1.
    const size_t index = entry ? static_cast<size_t>(std::max(entry->levelupcount(), 0)) : 0;
    return CommonUtil::ToInt32(prices[std::min(index, prices.size() - 1)]);
}

int32_t PlayerProxy::ItemTreeNextLevel(const ItemTreeSetting& row) const {
    const ProtoBuf::ItemTreeData* entry = ReturnItemTreeData(CommonUtil::ToInt32(row.id));
    return entry ? std::min(1 + entry->levelupcount(), CommonUtil::ToInt32(row.maxCount)) : 1;
}

bool PlayerProxy::ItemTreeBuysLastLevel(const ItemTreeSetting& row) const {
    const ProtoBuf::ItemTreeData* entry = ReturnItemTreeData(CommonUtil::ToInt32(row.id));
    // A row that was never bought gives false even when its maxCount is 1, because there is no
    // entry to count from.
    return entry && 1 + entry->levelupcount() >= CommonUtil::ToInt32(row.maxCount);
}

// The charge comes first, so a refusal leaves the old offer standing. BuyItemTree passes false for
// its free redraw, which therefore cannot fail.
bool PlayerProxy::ItemTreeRandom(bool paid) {
    if (paid) {
        if (!CheckIsFateCountEnough(ItemTreeRandomCost)) return false;
        ChangeFate(-ItemTreeRandomCost);
    }
    std::vector<int32_t> candidates;
    for (const ItemTreeSetting& row : DataManager::Instance().itemTreeList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        const int32_t top = CommonUtil::ToInt32(row.maxCount);
        // An entry above its maxCount, for instance 5 where the table allows 3, is brought down to
        // 3 here while it is being left out of the draw.
        if (ProtoBuf::ItemTreeData* entry = ReturnItemTreeData(id); entry && entry->levelupcount() >= top) {
            entry->set_levelupcount(top);
            continue;
        }
        candidates.push_back(id);
    }
    auto& offer = *Player().mutable_fatedata()->mutable_itemtreecardlist();
    offer.Clear();
    // Without candidates there is no index to draw, so the offer stays empty. Otherwise each slot
    // is drawn independently from the same list; the upper bound of Range is exclusive, which
    // keeps the index inside it.
    if (!candidates.empty())
        for (int32_t i = 0; i < ItemTreeOfferSize; ++i)
            offer.Add(candidates[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(candidates.size())))]);
    return true;
}

bool PlayerProxy::BuyItemTree(const ItemTreeSetting& row) {
    // Taken before the entry changes, since ItemTreeCost reads the same purchase count that is
    // raised below.
    const int32_t cost = ItemTreeCost(row);
    if (!CheckIsFateCountEnough(static_cast<float>(cost))) return false;
    ChangeFate(static_cast<float>(-cost));
    const int32_t id = CommonUtil::ToInt32(row.id);
    if (ProtoBuf::ItemTreeData* entry = ReturnItemTreeData(id)) {
        entry->set_levelupcount(std::min(entry->levelupcount() + 1, CommonUtil::ToInt32(row.maxCount)));
    } else {
        ProtoBuf::ItemTreeData& added = *Player().mutable_fatedata()->add_itemtreelist();
        added.set_itemtreeid(id);
        added.set_levelupcount(1);
    }
    // Drawn after the level was raised, so a row that has just reached its maxCount is no longer a
    // candidate.
    return ItemTreeRandom(false);
}

int32_t PlayerProxy::GetGuideStatus(int32_t id) const {
    if (const auto* entry = FirstEntry(*Player().mutable_guidedatalist(), id)) return entry->status();
    eng::Log::Error("{}不在存档内,请检查逻辑是否正确", id);
    // A missing step counts as finished, so a caller waiting for it is not held up.
    // GetNPCGuideStatus answers 0 in the same case, so the two are not interchangeable.
    return GuideFinished;
}

void PlayerProxy::PutNewGuideOngoing(int32_t id) {
    auto* entry = FirstEntry(*Player().mutable_guidedatalist(), id);
    if (entry && entry->status() != GuideFinished) entry->set_status(GuideOngoing);
}

void PlayerProxy::FinishNewGuideById(int32_t id) {
    const auto& rows = DataManager::Instance().guideList;
    // Searching from the back finds the last matching row that has a stage end; rows of the same
    // id without one are passed over. With a stage end of "3|4", entries 3 and 4 are finished,
    // duplicates included. The id passed in is finished only if the list names it.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [id](const GuideSetting& r) {
        return CommonUtil::ToInt32(r.id) == id && r.isEndGuideStage.has_value();
    });
    if (row == rows.rend()) return;
    std::vector<int32_t> finished;
    for (const std::string_view piece : GrammarText::Split(*row->isEndGuideStage, '|'))
        finished.push_back(CommonUtil::ToInt32(piece));
    for (ProtoBuf::GuideData& entry : *Player().mutable_guidedatalist())
        if (std::find(finished.begin(), finished.end(), entry.settingid()) != finished.end())
            entry.set_status(GuideFinished);
}

bool PlayerProxy::IsGuide() const {
    const auto& entries = Player().guidedatalist();
    return std::any_of(entries.begin(), entries.end(), [](const ProtoBuf::GuideData& entry) {
        return entry.settingid() != 10014 && entry.settingid() != 10015 && entry.status() == GuideOngoing;
    });
}

// Plots share one list with the tutorial steps, so a plot id must not equal a step id. Once
// finished here, an entry can no longer be set back by PutNewGuideOngoing.
void PlayerProxy::SetNPCGuideFinish(int32_t plotId) {
    // One record per plot: a plot played again (a restart replays queued plots) adds no copy.
    ProtoBuf::GuideData* entry = FirstEntry(*Player().mutable_guidedatalist(), plotId);
    if (!entry) {
        entry = Player().add_guidedatalist();
        entry->set_settingid(plotId);
    }
    entry->set_status(GuideFinished);
}

int32_t PlayerProxy::GetNPCGuideStatus(int32_t plotId) const {
    const auto* entry = FirstEntry(*Player().mutable_guidedatalist(), plotId);
    return entry ? entry->status() : 0;
}

int32_t PlayerProxy::GetDialogGuideStatus(int32_t id) const {
    const auto* entry = FirstEntry(*Player().mutable_dialogguidedatalist(), id);
    // A missing entry looks the same as an ongoing dialogue; HasDialogGuide tells the two apart.
    return entry ? entry->status() : DialogueOngoing;
}

bool PlayerProxy::HasDialogGuide(int32_t id) const { return FirstEntry(*Player().mutable_dialogguidedatalist(), id) != nullptr; }

void PlayerProxy::PutDialogueOngoing(int32_t id) {
    auto* entry = FirstEntry(*Player().mutable_dialogguidedatalist(), id);
    // Moving the status from 0 to 1 also makes CheckDiaologue answer false from then on, as it
    // accepts only entries still at 0.
    if (entry && entry->status() != DialogueFinished) entry->set_status(DialogueOngoing);
}

void PlayerProxy::FinishDialogGuideById(int32_t id) {
    if (auto* entry = FirstEntry(*Player().mutable_dialogguidedatalist(), id)) entry->set_status(DialogueFinished);
}

bool PlayerProxy::CheckDiaologue(int32_t id) const {
    const auto& rows = DataManager::Instance().dialogueList;
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [id](const DialogueSetting& r) { return CommonUtil::ToInt32(r.id) == id; });
    // No row, or a row whose lastGuide is 0, means no prerequisite.
    const int32_t prerequisite = row == rows.rend() ? 0 : CommonUtil::ToInt32(row->lastGuide);
    const auto& steps = Player().guidedatalist();
    // Only entries of the prerequisite can fail this test. If the save holds none, the condition
    // counts as met, in line with GetGuideStatus; if it holds several, each has to be finished.
    // The dialogue itself is treated differently: without an entry at status 0 it may not be
    // shown.
    const bool met = prerequisite == 0 || std::all_of(steps.begin(), steps.end(), [prerequisite](const ProtoBuf::GuideData& step) {
                         return step.settingid() != prerequisite || step.status() == GuideFinished;
                     });
    const auto& dialogues = Player().dialogguidedatalist();
    return met && std::any_of(dialogues.begin(), dialogues.end(), [id](const ProtoBuf::DialogGuideData& dialogue) {
               return dialogue.settingid() == id && dialogue.status() == 0;
           });
}

std::vector<int32_t> PlayerProxy::AchievementTargets(const AchieveSetting& row) {
    std::vector<int32_t> targets;
    if (!row.count || row.count->empty()) return targets;
    for (const std::string_view piece : GrammarText::Split(*row.count, '|')) targets.push_back(CommonUtil::ToInt32(piece));
    return targets;
}

// Progress is the index of the current tier, while count runs on across tiers. With targets 1, 5
// and 10, progress 1 and count 4, the next event makes the count 5, raises the completion event
// and marks the reward as waiting. Below the last tier, counting continues past the target.
void PlayerProxy::GetAchievement(AchieveType type, bool isChangeComplete) {
    ProtoBuf::AchieveData* entry = ReturnAchievementInfo(type);
    if (!entry) return;
    const AchieveSetting* row = DataManager::ReturnSettingByid<AchieveSetting>(entry->settingid());
    const std::vector<int32_t> targets = row ? AchievementTargets(*row) : std::vector<int32_t>{};
    if (targets.empty()) {
        eng::Log::Error("成就{}没有目标次数", entry->settingid());
        return;
    }
    const int32_t last = static_cast<int32_t>(targets.size()) - 1;
    // AchievementRwardGet leaves progress equal to the number of tiers when they are used up. It
    // is brought back to the last tier here because it indexes the targets on the next line.
    if (entry->progress() >= last + 1 || entry->progress() < 0) entry->set_progress(last);
    const int32_t target = targets[entry->progress()];
    if (entry->status() == AllTiersDone) {
        eng::Log::Info("完成成就{}", entry->settingid());
        return;
    }
    if (entry->thisgamecomplete()) return;
    if (entry->progress() == last && entry->count() >= target) return;
    entry->set_count(entry->count() + 1);
    // Set on the first counted event of the run, whether or not the target was reached, so later
    // events return early.
    if (isChangeComplete) entry->set_thisgamecomplete(true);
    if (entry->count() >= target) {
        EventCenter::Call(EventDef::AchievementComplete, eng::Args{entry->settingid()});
        entry->set_status(RewardWaiting);
    }
}

void PlayerProxy::AchievementRwardGet(AchieveType type) {
    ProtoBuf::AchieveData* entry = ReturnAchievementInfo(type);
    if (!entry) return;
    const AchieveSetting* row = DataManager::ReturnSettingByid<AchieveSetting>(entry->settingid());
    const std::vector<int32_t> targets = row ? AchievementTargets(*row) : std::vector<int32_t>{};
    const int32_t tiers = static_cast<int32_t>(targets.size());
    // Also taken when the row or its targets are missing, since the tier number is then 0; the
    // count is left alone in that case because there is no last target to copy.
    if (entry->progress() >= tiers) {
        eng::Log::Info("已是最大成就");
        entry->set_status(AllTiersDone);
        entry->set_progress(tiers);
        if (!targets.empty()) entry->set_count(targets.back());
        return;
    }
    if (entry->status() != RewardWaiting) return;
    eng::Log::Info("获取奖励{}", entry->settingid());
    // With targets 1, 5 and 10 and the first tier paid, progress is 1: a count of 3 returns the
    // status to 0, while a count of 6 leaves it waiting for the second reward. The test for a
    // negative progress has to come first, as it guards the index.
    if (entry->progress() < 0 || entry->count() < targets[entry->progress()]) entry->set_status(0);
}

ProtoBuf::AchieveData* PlayerProxy::ReturnAchievementInfo(AchieveType type) const {
    return FirstEntry(*Player().mutable_achievelist(), CommonUtil::ToInt32(type));
}

bool PlayerProxy::IsAchievementNoGet() const {
    const auto& entries = Player().achievelist();
    return std::any_of(entries.begin(), entries.end(), [](const ProtoBuf::AchieveData& entry) { return entry.status() == RewardWaiting; });
}

const std::string& PlayerProxy::UserIdentifier() const { return Player().useridentifier(); }

void PlayerProxy::SetUserIdentifier(const std::string& value) { Player().set_useridentifier(value); }

int32_t PlayerProxy::IsOverEsayGame() const { return Player().isoveresaygame(); }

void PlayerProxy::SetIsOverEsayGame(int32_t value) { Player().set_isoveresaygame(value); }

bool PlayerProxy::IsBuyHappyCard() const { return Player().isbuyhappycard(); }

// Returns a copy, so a caller can walk it while CompleteShareGame removes ids from the record.
std::vector<int32_t> PlayerProxy::CurShareGameId() const {
    return {Player().sharegametaptapid().begin(), Player().sharegametaptapid().end()};
}

void PlayerProxy::CompleteShareGame(int32_t id) {
    auto& waiting = *Player().mutable_sharegametaptapid();
    if (const auto found = std::find(waiting.begin(), waiting.end(), id); found != waiting.end()) waiting.erase(found);
    // The id is recorded as followed even if it was not waiting. Both lists are up to date before
    // the event is raised, so listeners read the new state.
    Player().add_alreadysharegameid(id);
    DataManager::Instance().DeletTapTapShareGameInfo(id);
    EventCenter::Call(EventDef::ShareGameUpdate);
    DataManager::Instance().SaveData();
}
