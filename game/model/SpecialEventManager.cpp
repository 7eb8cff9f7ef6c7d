/*
 * Runs the random offers of a run: blessings, the characters' work events and challenges.
 * Blessings live in the role's save record: UpdateHax lists offers, RandomHax may swap one, and
 * ChooseHax pays for the pick and empties the list, while a second list of ids already shown
 * prevents repeats until HaxInitial clears it. Work events live on the characters, as a flag and
 * an event id that WorkingEventInitial and GetWorkingEvt fill in together. Challenges keep no
 * state here: a table row is looked up or drawn and handed to its panel.
 */
#include "game/model/SpecialEventManager.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameModelType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int32_t kHaxOffers = 3;
constexpr int32_t kFirstHaxDay = 10, kSecondHaxDay = 40;  // the mornings that offer blessings
constexpr float kRiotNoticeDays = 9.f;  // days left on the first morning of the riot
// The comparison is strict, so type 1000 itself is still matched against the game mode, not a job.
constexpr int32_t kFirstJobType = 1000;  // a blessing type above this names a job
constexpr int32_t kEveryRunType = -1;
constexpr int32_t kRerollType = 0;       // the type a re-roll may draw besides the run's job
constexpr int32_t kWorkingEvents = 2;
// Values of a character's work flag. The draw below writes kWorkThisWeek; ClearTodayWorkingEvt
// resets kWorkToday alone.
constexpr int32_t kNoWork = 0, kWorkThisWeek = 1, kWorkToday = 2;
// The gambler is left out because WorkingEventInitial admits him under a condition of his own.
constexpr std::array<NPCType, 4> kWorkers = {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Thief};

// Null only without a role model. mutable_role() creates an empty role when none is set, so a
// non-null result does not prove that a run has started.
ProtoBuf::RoleData* RoleRecord() {
    ProtoBuf::RoleModel* model = DataManager::GetRoleModel();
    return model ? model->mutable_role() : nullptr;
}

bool Offered(const ProtoBuf::RoleData& role, int32_t haxId) {
    const auto& offered = role.alreadyshowuphaxlist();
    return std::find(offered.begin(), offered.end(), haxId) != offered.end();
}

// The ids of the blessings not yet offered in this run whose type `admits` accepts, in table order.
template <class Admits>
std::vector<int32_t> HaxCandidates(const ProtoBuf::RoleData& role, Admits admits) {
    std::vector<int32_t> ids;
    for (const HaxSetting& row : DataManager::Instance().haxList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        if (!Offered(role, id) && admits(CommonUtil::ToInt32(row.type))) ids.push_back(id);
    }
    return ids;
}

// A uniform pick, taken out of the candidates.
template <class T>
T TakeAny(std::vector<T>& candidates) {
    // The vector must not be empty; callers test that first.
    const auto at = candidates.begin() + GameRandom::Range(0, static_cast<int32_t>(candidates.size()));
    // Copied before the erase, which moves the later elements into this slot.
    const T taken = *at;
    candidates.erase(at);
    return taken;
}

void LogOffers(std::string_view when, const ProtoBuf::RoleData& role) {
    std::string ids;
    for (const ProtoBuf::HaxChooseData& offer : role.haxchooselist()) ids += std::to_string(offer.haxid()) + " ";
    eng::Log::Info("{}祝福选项：{}", when, ids);
}

// A favour range "low,high" admits favour f when f <= high and f > low; a range from 0 admits 0.
bool Admits(const CommonUtil::Text& range, int32_t like) {
    // With "0,20" favour 0 and 20 pass and 21 fails; with "20,50" favour 20 fails and 50 passes,
    // so adjoining ranges never both admit the same favour. A lone number leaves the upper end at
    // 0.
    const std::vector<std::string_view> ends = GrammarText::Split(range.View(), ',');
    const int32_t low = CommonUtil::ToInt32(ends[0]);
    const int32_t high = ends.size() > 1 ? CommonUtil::ToInt32(ends[1]) : 0;
    return like <= high && (low == 0 || like > low);
}

NpcProxy* Npc(NPCType type) { return DataManager::WorldProxy ? DataManager::WorldProxy->GetNpc(type) : nullptr; }

// The characters of the world that have a record in this run.
bool HasRecord(const NpcProxy* npc) { return npc && npc->proto(); }

// The enumerator's name serves as the panel's name. The panel receives a pointer to the row, not a
// copy, so pass a row that stays in its table rather than a local one.
template <class Row>
void OpenOnMainLayer(PoolType screen, const Row* row) {
    PanelManager& manager = PanelManager::Instance();
    manager.OpenPanel(EnumName(screen), manager.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{row});
}

}  // namespace

bool SpecialEventManager::Refused(std::string_view operation) { return DataManager::Instance().RefusedAfterRunEnd(operation); }

// ---- Blessings

void SpecialEventManager::UpdateHax() {
    ProtoBuf::RoleData* role = RoleRecord();
    if (!role || Refused("UpdateHax")) return;
    const int32_t mode = role->thisgamemodel();
    const int32_t job = role->curjob().jobid();
    // A type above 1000 must equal the run's job; otherwise -1 fits every run and any other value
    // must equal the mode. For job 1003, type 1003 passes and 1004 does not.
    std::vector<int32_t> candidates = HaxCandidates(*role, [mode, job](int32_t type) {
        return type > kFirstJobType ? type == job : type == kEveryRunType || type == mode;
    });
    int32_t offers = 0;
    for (; offers < kHaxOffers && !candidates.empty(); ++offers) {
        const int32_t id = TakeAny(candidates);
        // Offers are appended: those still in the list stay until ChooseHax or HaxInitial clears
        // it.
        ProtoBuf::HaxChooseData& offer = *role->add_haxchooselist();
        offer.set_haxid(id);
        offer.set_iscanrandom(true);
        // Recorded when offered, not when chosen, so a blessing the player passes over does not
        // come back in the same run.
        role->add_alreadyshowuphaxlist(id);
    }
    if (offers < kHaxOffers) eng::Log::Warn("本局可选的祝福只剩{}个", offers);
    DataManager::Instance().SaveData();
}

// Swaps one offer in place, keeping its position in the list. The pointer returned refers into the
// role's own list, so it must not be used after ChooseHax or HaxInitial clears that list. Null
// means that no offer changed.
ProtoBuf::HaxChooseData* SpecialEventManager::RandomHax(int32_t haxId) {
    ProtoBuf::RoleData* role = RoleRecord();
    if (!role || Refused("RandomHax")) return nullptr;
    auto& offers = *role->mutable_haxchooselist();
    const auto offer = std::find_if(offers.begin(), offers.end(), [haxId](const ProtoBuf::HaxChooseData& o) { return o.haxid() == haxId; });
    if (offer == offers.end()) {
        eng::Log::Error("没有祝福{}的选项，无法重随", haxId);
        return nullptr;
    }
    if (!offer->iscanrandom()) {
        eng::Log::Error("祝福{}的选项已重随过", haxId);
        return nullptr;
    }
    LogOffers("重随前", *role);
    const int32_t job = role->curjob().jobid();
    // Narrower than in UpdateHax: blessings for the mode or for every run are not drawn. The offer
    // being replaced cannot come up again either, as its id is already in the shown list.
    std::vector<int32_t> candidates = HaxCandidates(*role, [job](int32_t type) { return type == kRerollType || type == job; });
    if (candidates.empty()) {
        eng::Log::Warn("没有可重随的祝福，祝福{}不变", haxId);
        return nullptr;
    }
    const int32_t id = TakeAny(candidates);
    offer->set_haxid(id);
    // The replacement carries the spent re-roll, so each offer can be swapped once.
    offer->set_iscanrandom(false);
    role->add_alreadyshowuphaxlist(id);
    LogOffers("重随后", *role);
    DataManager::Instance().SaveData();
    return &*offer;
}

namespace {

constexpr int32_t kFirstItemId = 100;  // a reward id above this is a card
constexpr int32_t kMoneyReward = -1, kLadderVideoReward = -2, kReviveReward = -4, kSSROnlyReward = -5;
constexpr int32_t kSSRItem = 101;

// One "id:count" entry of a blessing's rewards.
void PayHaxReward(ProtoBuf::RoleData& role, int32_t id, int32_t count) {
    // An id that matches no branch, such as 100 or -3, pays nothing. The ladder video reward
    // ignores its count.
    RoleProxy& proxy = *DataManager::RoleProxy;
    if (id > kFirstItemId) {
        proxy.AddItem(id, count);
    } else if (id == kMoneyReward) {
        proxy.ChangeMoney(count);
    } else if (id == kLadderVideoReward) {
        proxy.SetIsGetMousePlayCard(true);
    } else if (id == kReviveReward) {
        proxy.SetReviveCount(proxy.ReviveCount() + count);
    } else if (id == kSSROnlyReward) {
        const auto& bag = role.bag();
        const auto ssr = std::find_if(bag.begin(), bag.end(), [](const ProtoBuf::ItemData& entry) { return entry.id() == kSSRItem; });
        // Read before clear_bag(), which destroys the entry `ssr` points to. Without an SSR entry
        // the bag still ends with one, holding 0 cards.
        const int32_t kept = ssr == bag.end() ? 0 : ssr->itemcount();
        role.clear_bag();
        ProtoBuf::ItemData& entry = *role.add_bag();
        entry.set_id(kSSRItem);
        entry.set_itemcount(kept);
    }
}

}  // namespace

bool SpecialEventManager::ChooseHax(int32_t haxId) {
    ProtoBuf::RoleData* role = RoleRecord();
    if (!role || Refused("ChooseHax")) return false;
    const auto& offers = role->haxchooselist();
    // Only an id in the current offers is looked up, so a valid blessing that was not offered is
    // turned down like an unknown one.
    const bool offered = std::any_of(offers.begin(), offers.end(), [haxId](const ProtoBuf::HaxChooseData& o) { return o.haxid() == haxId; });
    const HaxSetting* row = offered ? DataManager::ReturnSettingByid<HaxSetting>(haxId) : nullptr;
    if (!row) {
        eng::Log::Error("没有祝福{}的选项，无法选择", haxId);
        return false;
    }
    eng::Log::Info("选择祝福{}", haxId);
    const std::string_view rewards = CommonUtil::Text(row->itemReward).View();
    // Rewards are paid from left to right: "-1:500|102:2" adds 500 money, then two cards of item
    // 102. Order matters with -5, which empties the bag of cards paid before it but not of those
    // after it. An entry without ':' has count 0.
    for (const std::string_view reward : rewards.empty() ? std::vector<std::string_view>{} : GrammarText::Split(rewards, '|')) {
        const std::vector<std::string_view> parts = GrammarText::Split(reward, ':');
        PayHaxReward(*role, CommonUtil::ToInt32(parts[0]), parts.size() > 1 ? CommonUtil::ToInt32(parts[1]) : 0);
    }
    DataManager::DymanicProxy->AddInfluence(row->statusReward, 1, false);
    ProtoBuf::HaxData& held = *role->add_haxstatuslist();
    held.set_haxid(haxId);
    held.set_haxremaintime(CommonUtil::ToInt32(row->continueTime));
    // Dropping all offers at once makes the choice final: a second call, even for another of the
    // offers, finds nothing and returns false.
    role->clear_haxchooselist();
    DataManager::Instance().SaveData();
    return true;
}

// Unlike the other blessing operations it has no run-ended check, so it also works after a run's
// end. It does not save, and it must come before the new run's first UpdateHax, whose offers it
// would wipe. Influences of held blessings are not reversed here.
void SpecialEventManager::HaxInitial() {
    ProtoBuf::RoleData* role = RoleRecord();
    if (!role) return;
    role->clear_haxchooselist();
    role->clear_alreadyshowuphaxlist();
    role->clear_haxstatuslist();
}

namespace {

// The run's role when it plays the normal or the hard mode, the modes of the morning's offers.
const ProtoBuf::RoleData* OfferModeRole() {
    // A non-null result also guarantees WorldProxy, which the two callers then use without testing
    // it.
    const ProtoBuf::RoleData* role = RoleRecord();
    if (!role || !DataManager::WorldProxy) return nullptr;
    const GameModelType mode = static_cast<GameModelType>(role->thisgamemodel());
    return mode == GameModelType::普通模式 || mode == GameModelType::困难模式 ? role : nullptr;
}

}  // namespace

bool SpecialEventManager::IsHaxOfferDay(bool afterNight) const {
    const ProtoBuf::RoleData* role = OfferModeRole();
    if (!role) return false;
    const int32_t day = DataManager::WorldProxy->GameDays();
    if (afterNight) {
        // A night moves on to one particular morning, so the day is compared exactly.
        if (day != kFirstHaxDay && day != kSecondHaxDay) return false;
        eng::Log::Info("新的一天");
        return true;
    }
    eng::Log::Info("关完禁闭了");
    // Confinement can skip past day 40, so any later day counts while fewer than two blessings are
    // held. On day 43 with one held the answer is true; with two held, or on day 39, it is false.
    if (role->haxstatuslist_size() > 1 || day < kSecondHaxDay) return false;
    eng::Log::Info("防止第40天关禁闭导致福报丢失");
    return true;
}

bool SpecialEventManager::IsRiotNoticeDay(bool afterNight) const {
    if (!OfferModeRole() || !DataManager::WorldProxy->IsInBaoDong()) return false;
    const float left = DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::MaxDay) -
                       static_cast<float>(DataManager::WorldProxy->GameDays());
    // With a last day of 60, the morning of day 51 leaves 9 and gives the notice; day 52 leaves 8
    // and does not. After confinement 8 or fewer also counts, since the exact morning may have
    // been skipped.
    return afterNight ? left == kRiotNoticeDays : left <= kRiotNoticeDays;
}

// ---- Work events

void SpecialEventManager::WorkingEventInitial() {
    if (!DataManager::WorldProxy || Refused("WorkingEventInitial")) return;
    // Old flags go first; otherwise last week's characters would keep theirs beside the new picks.
    for (const auto& [type, npc] : DataManager::WorldProxy->npcDic)
        if (HasRecord(npc.get())) npc->SetIsHaveWorkingEvt(kNoWork);
    std::vector<NPCType> candidates(kWorkers.begin(), kWorkers.end());
    const NpcProxy* gambler = Npc(NPCType::Gambler);
    if (!gambler || gambler->CurrentStatus() != NpcProxy::GamblerReleased) candidates.push_back(NPCType::Gambler);
    // Drops characters without a record, including a missing gambler added just above, so
    // Npc(type) below cannot be null.
    std::erase_if(candidates, [](NPCType type) { return !HasRecord(Npc(type)); });
    for (int32_t picks = 0; picks < kWorkingEvents && !candidates.empty(); ++picks) {
        const NPCType type = TakeAny(candidates);
        Npc(type)->SetIsHaveWorkingEvt(kWorkThisWeek);
        // Must follow the flag: when no event suits the character's favour, GetWorkingEvt sets the
        // flag back to kNoWork. That pick is not replaced, so a week can have fewer than two
        // events.
        GetWorkingEvt(type);
    }
}

void SpecialEventManager::GetWorkingEvt(NPCType npc) {
    NpcProxy* character = Npc(npc);
    if (!HasRecord(character) || Refused("GetWorkingEvt")) return;
    const int32_t like = character->Like();
    std::vector<int32_t> candidates;
    for (const WorkingEventSetting& row : DataManager::Instance().workingEvtList)
        if (CommonUtil::ToInt32(row.npcId) == character->id && Admits(row.like, like)) candidates.push_back(CommonUtil::ToInt32(row.id));
    if (candidates.empty()) {
        eng::Log::Warn("{}没有适合好感{}的工作事件，本周不提供", character->Name(), like);
        character->SetIsHaveWorkingEvt(kNoWork);
        return;
    }
    character->SetWorkingEvtId(TakeAny(candidates));
}

// Events still marked for the week keep their flag.
void SpecialEventManager::ClearTodayWorkingEvt() {
    if (!DataManager::WorldProxy || Refused("ClearTodayWorkingEvt")) return;
    for (const auto& [type, npc] : DataManager::WorldProxy->npcDic)
        if (HasRecord(npc.get()) && npc->IsHaveWorkingEvt() == kWorkToday) npc->SetIsHaveWorkingEvt(kNoWork);
}

void SpecialEventManager::OpenWorkingEvt(int32_t id) {
    if (const WorkingEventSetting* row = DataManager::ReturnSettingByid<WorkingEventSetting>(id))
        OpenOnMainLayer(PoolType::WorkingEventPanel, row);
}

// ---- Challenges

void SpecialEventManager::OpenSpecialEvt(const SpecialEventSetting& row) { OpenOnMainLayer(PoolType::SpecialEvtPanel, &row); }

void SpecialEventManager::GetSpecialEvt(int32_t id) {
    if (const SpecialEventSetting* row = DataManager::ReturnSettingByid<SpecialEventSetting>(id)) OpenSpecialEvt(*row);
}

// Draws another challenge of the same type as `current`, which is excluded by id and reopened only
// when it is the sole one of its type.
void SpecialEventManager::RandomSpecialEvtByType(const SpecialEventSetting& current) {
    std::vector<const SpecialEventSetting*> others;
    for (const SpecialEventSetting& row : DataManager::Instance().specialEvtList)
        if (row.classi == current.classi && row.id != current.id) others.push_back(&row);
    if (others.empty()) {
        eng::Log::Warn("挑战类型{}只有这一个挑战", current.classi.value_or(""));
        OpenSpecialEvt(current);
        return;
    }
    OpenSpecialEvt(*TakeAny(others));
}

void SpecialEventManager::GetSpecialEvtByType(SpecialEvtType type) {
    // The table holds the type as text, so the number is turned into text and must match exactly:
    // "3" matches, "03" would not.
    const std::string classi = std::to_string(CommonUtil::ToInt32(type));
    std::vector<const SpecialEventSetting*> rows;
    for (const SpecialEventSetting& row : DataManager::Instance().specialEvtList)
        if (row.classi == classi) rows.push_back(&row);
    if (rows.empty()) {
        eng::Log::Error("没有类型{}的挑战", classi);
        return;
    }
    OpenSpecialEvt(*TakeAny(rows));
}
