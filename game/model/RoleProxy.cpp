/*
 * Keeps the state of one run: the four needs, statuses, blessings, bag, money and the ending. Most
 * changes first ask Refused, so that nothing moves once the run has ended, and then ask for a
 * save. A need that falls to 0 ends the run through EndRunWith, while IsRoleClearance looks for an
 * ending by game mode, day and route; both meet in OpenEnding. RoleDataUpdate judges the needs
 * first and then hands out the statuses they earn, whose influences go to the shared DymanicProxy.
 * The draw methods only pick cards; ApplyDrawn is what moves them in or out of the bag.
 */
#include "game/model/RoleProxy.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/TableReader.h"
#include "game/framework/AchieveType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameModelType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/StatusClassis.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/NpcProxy.h"
#include "game/model/OperationText.h"
#include "game/model/PlayerProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// One need: where it is kept, how its end is named, the lines it is judged against and the class
// of the statuses its state earns.
struct RoleNeed {
    // Points at the accessor of one need in the role record, so ChangeNeed and JudgeNeed serve
    // food, water, sanity and temperature with the same code. It is called as
    // (Role().*need.field)().
    ProtoBuf::AttributeData* (ProtoBuf::RoleData::*field)();
    GameOverType ending;
    const char* cause;
    const char* operation;
    RoleHiddenValue baseLine;
    RoleHiddenValue desireLine;
    StatusClassis statuses;
};

namespace {

// The needs in the order the night judges them.
const RoleNeed kFood{&ProtoBuf::RoleData::mutable_food, GameOverType::Ersi, "饿死", "ChangeFood",
                 RoleHiddenValue::Food_BaseLine, RoleHiddenValue::Food_DesireLine, StatusClassis::TermFood};
const RoleNeed kWater{&ProtoBuf::RoleData::mutable_water, GameOverType::Kesi, "渴死", "ChangeWater",
                  RoleHiddenValue::Water_BaseLine, RoleHiddenValue::Water_DesireLine, StatusClassis::TermWater};
const RoleNeed kSan{&ProtoBuf::RoleData::mutable_san, GameOverType::Fafeng, "发疯", "ChangeSan",
                RoleHiddenValue::San_BaseLine, RoleHiddenValue::San_DesireLine, StatusClassis::TermSan};
const RoleNeed kTemperature{&ProtoBuf::RoleData::mutable_temperature, GameOverType::Lengsi, "冷死", "ChangeTemperature",
                        RoleHiddenValue::Temp_BaseLine, RoleHiddenValue::Temp_DesireLine, StatusClassis::TermTemp};
// Both the judging and the handing out of statuses follow this order. It matters when statuses
// conflict, because one given later pushes out one given earlier.
const RoleNeed* const kNeeds[] = {&kFood, &kWater, &kSan, &kTemperature};

// Need states.
constexpr int32_t kLow = 0, kNormal = 1, kHigh = 2;
// Blessing states.
constexpr int32_t kHaxRunning = 0, kHaxRewardDue = 2;
// Marks a status or blessing without a time limit; the countdowns skip it.
constexpr int32_t kForEver = -1;

constexpr int32_t kBeatingsBeforeAchievement = 10;
constexpr float kConfinementNeed = 10.f;
// The sanity a theft gives while 裤中作乐 is held.
constexpr float kPocketPleasureSan = 10.f;
constexpr int32_t kSSRItem = 101;    // never the extra card of a ten-draw
constexpr int32_t kNoGiftItem = 115;  // never the underling's gift
constexpr int32_t kGiftTypes = 6;     // the gift is of one item type from 1 to this

// Adds in 64 bits and then limits the result, so 2147483647 plus 1 stays at 2147483647 instead of
// overflowing, which is undefined for signed integers.
int32_t AddWithin32Bits(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

int32_t ClassisId(int32_t itemId) {
    const SettingDic<ItemSetting>& items = DataManager::Instance().itemDic;
    const auto row = items.find(itemId);
    // An item without a row gets class 0, so in the bag it sorts ahead of items whose class is
    // positive.
    return row == items.end() ? 0 : CommonUtil::ToInt32(row->second->classisId);
}

// A change of the bag by `count` cards (above 0): refused once the run has ended, and for a count
// below 1 (logged).
bool CardChangeRefused(std::string_view operation, int32_t itemId, int32_t count) {
    // Asked before the count is looked at, so a bad count after the end of the run is refused
    // without the error line below.
    if (DataManager::Instance().RefusedAfterRunEnd(operation)) return true;
    if (count > 0) return false;
    eng::Log::Error("卡牌数量无效：{}，物品{}，数量{}", operation, itemId, count);
    return true;
}

void Count(RoleProxy::DrawResult& result, int32_t id) {
    const int32_t* held = result.Find(id);
    result.Set(id, (held ? *held : 0) + 1);
}

}  // namespace

RoleProxy::RoleProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}

ProtoBuf::RoleData& RoleProxy::Role() { return *saveData->mutable_rolemodel()->mutable_role(); }

// Reading through the const accessor yields default values when the record is absent and does not
// create it, unlike the version above.
const ProtoBuf::RoleData& RoleProxy::Role() const { return saveData->rolemodel().role(); }

bool RoleProxy::Refused(std::string_view operation) { return DataManager::Instance().RefusedAfterRunEnd(operation); }

// Only asks for a save. Unlike the method of the same name in PlayerProxy it raises no event.
void RoleProxy::OnValueChanged() { DataManager::Instance().SaveData(); }

// ---- Accessors

bool RoleProxy::isNewRoleData() const { return Role().isnew(); }
float RoleProxy::Food() const { return Role().food().value(); }
float RoleProxy::Water() const { return Role().water().value(); }
float RoleProxy::San() const { return Role().san().value(); }
float RoleProxy::Temperture() const { return Role().temperature().value(); }
float RoleProxy::Money() const { return static_cast<float>(Role().money()); }
float RoleProxy::GameModel() const { return static_cast<float>(Role().thisgamemodel()); }
const ProtoBuf::JobData& RoleProxy::CurJob() const { return Role().curjob(); }
bool RoleProxy::IsGetMousePlayCard() const { return Role().isgetmouseplaycard(); }
// This setter and the two like it below neither ask for a save nor check for the end of the run.
void RoleProxy::SetIsGetMousePlayCard(bool value) { Role().set_isgetmouseplaycard(value); }
bool RoleProxy::IsNextTenDrawFree() const { return Role().isnexttendrawfree(); }
void RoleProxy::SetIsNextTenDrawFree(bool value) { Role().set_isnexttendrawfree(value); }
int32_t RoleProxy::ReviveCount() const { return Role().revivecount(); }
void RoleProxy::SetReviveCount(int32_t value) { Role().set_revivecount(value); }

// ---- Needs

bool RoleProxy::ChangeFood(float value) { return ChangeNeed(kFood, value); }
bool RoleProxy::ChangeWater(float value) { return ChangeNeed(kWater, value); }
bool RoleProxy::ChangeSan(float value) { return ChangeNeed(kSan, value); }
bool RoleProxy::ChangeTemperature(float value) { return ChangeNeed(kTemperature, value); }

// Returns whether the run is over, so a refused change also answers true and the caller stops in
// both cases.
bool RoleProxy::ChangeNeed(const RoleNeed& need, float change) {
    if (Refused(need.operation)) return true;
    ProtoBuf::AttributeData& attribute = *(Role().*need.field)();
    attribute.set_value(CommonUtil::CheckValue(attribute.value() + change));
    // Judged on the stored value, after CheckValue has had its say, and reaching exactly 0 is
    // enough to end the run. The ending is opened before the save is asked for.
    const bool ended = attribute.value() <= 0.f;
    if (ended) EndRunWith(need.ending, need.cause);
    OnValueChanged();
    return ended;
}

// There is no separate health: a blow is taken from food, but an empty value here ends the run as
// a beating instead of hunger. Each accepted call counts as one beating, whatever the sign of the
// value.
bool RoleProxy::ChangeHP(float value) {
    if (Refused("ChangeHP")) return true;
    ProtoBuf::RoleData& role = Role();
    ProtoBuf::AttributeData& food = *role.mutable_food();
    food.set_value(CommonUtil::CheckValue(food.value() + value));
    role.set_totalbehittimes(AddWithin32Bits(role.totalbehittimes(), 1));
    // From the tenth beating on, each further one calls this again. Passing true keeps the
    // achievement from counting more than once in the run.
    if (role.totalbehittimes() >= kBeatingsBeforeAchievement) DataManager::PlayerProxy->GetAchievement(AchieveType::头铁, true);
    const bool ended = food.value() <= 0.f;
    if (ended) EndRunWith(GameOverType::BeiDasi, "被打死");
    OnValueChanged();
    return ended;
}

// While the riot is on, the cause of death no longer matters: hunger, thirst or a beating all give
// HardGangsFaild2. Without a world the given ending stands.
void RoleProxy::EndRunWith(GameOverType ending, const char* cause) {
    const bool riot = DataManager::WorldProxy && DataManager::WorldProxy->IsInBaoDong();
    if (!riot) eng::Log::Error("{}", cause);
    OpenEnding(riot ? GameOverType::HardGangsFaild2 : ending);
}

void RoleProxy::OpenEnding(GameOverType type) {
    // The panel opens only if EndRun accepts the ending.
    if (DataManager::Instance().EndRun(EnumName(type))) PanelManager::Instance().OpenGameOverPanel(type, true);
}

void RoleProxy::ReduceBargainRate(float value) {
    if (Refused("ReduceBargainRate")) return;
    ProtoBuf::DynamicValueData& today = *Role().mutable_dynamicvalue();
    // Lowers only the current day's rate; Recovery sets it back from the hidden value.
    today.set_bargainrate(today.bargainrate() - value);
    OnValueChanged();
}

bool RoleProxy::RoleDataUpdate() {
    if (Refused("RoleDataUpdate")) return false;
    // The needs are all judged before any status is given. Statuses add influences to the same
    // DymanicProxy that supplies the lines, so mixing the two steps could let one need's status
    // shift the line another need is judged by.
    for (const RoleNeed* need : kNeeds) JudgeNeed(*need);
    RoleStatusRefreash();
    HaxStatusRefreash();
    return false;
}

void RoleProxy::JudgeNeed(const RoleNeed& need) {
    ProtoBuf::AttributeData& attribute = *(Role().*need.field)();
    const float value = attribute.value();
    // The lower line belongs to the normal state and the upper line to the high one. With lines of
    // 30 and 70, a value of 29 is low, 30 is normal and 70 is high.
    const int32_t state = value < Hidden(need.baseLine) ? kLow : value >= Hidden(need.desireLine) ? kHigh : kNormal;
    if (state == attribute.statustype()) {
        // Counts the judgements in a row with the same state, the current one included. A change
        // of state starts again at 1, so a need that is low for the third time running stands at
        // 3.
        attribute.set_continuetime(AddWithin32Bits(attribute.continuetime(), 1));
        return;
    }
    attribute.set_statustype(state);
    attribute.set_continuetime(1);
}

void RoleProxy::RoleStatusRefreash() {
    const auto& byClass = DataManager::Instance().StatusWithClassiDic;
    for (const RoleNeed* need : kNeeds) {
        const auto rows = byClass.find(need->statuses);
        if (rows == byClass.end()) continue;
        const ProtoBuf::AttributeData& attribute = *(Role().*need->field)();
        for (const RoleStatusSetting* row : rows->second) {
            // The first condition is the need state. The second, if present, is the least number
            // of nights in that state: a value of 2 is skipped on the first night and met from the
            // second on. The row stays met on later nights, and GiveStatus then turns away a
            // status that is already held unless it may repeat.
            if (CommonUtil::ToInt32(row->condition1) != attribute.statustype()) continue;
            const CommonUtil::Text nights = row->condition2;
            if (!nights.Empty() && CommonUtil::ToInt32(nights) > attribute.continuetime()) continue;
            AddTempStatus(*row);
        }
    }
}

void RoleProxy::HaxStatusRefreash() {
    for (ProtoBuf::HaxData& hax : *Role().mutable_haxstatuslist()) {
        // Only running blessings with a time limit are counted down. With 2 left, the first pass
        // leaves 1 and the second reaches 0 and marks the reward as due. The entry stays in the
        // list, and its new state keeps it from being counted again.
        if (hax.haxremaintime() == kForEver || hax.evtstatus() != kHaxRunning) continue;
        hax.set_haxremaintime(hax.haxremaintime() - 1);
        if (hax.haxremaintime() == 0) hax.set_evtstatus(kHaxRewardDue);
    }
}

// Puts the per-day values back to their starting state and reads two of them from the hidden
// values, so influences in force at this moment decide the new day's rate. It does not ask for a
// save itself.
void RoleProxy::Recovery() {
    if (Refused("Recovery")) return;
    ProtoBuf::RoleData& role = Role();
    role.mutable_dynamicvalue()->set_bargainrate(Hidden(RoleHiddenValue::BargainRate));
    role.mutable_dynamicvalue()->set_thieftipetimes(CommonUtil::ToInt32(Hidden(RoleHiddenValue::ThiefTipeTimes)));
    role.set_perdaytendrawtimes(0);
    role.set_perdayonedrawtimes(0);
    role.set_perdaystolentimes(true);
    role.set_perdaybestolentimes(true);
    role.set_istodaygoout(false);
}

void RoleProxy::AssignmentValueByConfinement(int32_t /*value*/) {
    if (Refused("AssignmentValueByConfinement")) return;
    // The needs are written directly, up or down to 10, so ChangeNeed's test for an ending is not
    // involved.
    Role().mutable_temperature()->set_value(kConfinementNeed);
    AddTempStatus("发烧");
    AddTempStatus("失眠");
    ProtoBuf::RoleData& role = Role();
    // Written after the two statuses were added, so these three needs stand at 10 whatever the
    // statuses' influences did to them. Temperature was set before and would keep such a change.
    for (ProtoBuf::AttributeData* need : {role.mutable_food(), role.mutable_water(), role.mutable_san()})
        need->set_value(kConfinementNeed);
    OnValueChanged();
}

// ---- Statuses

void RoleProxy::AddTempStatus(const RoleStatusSetting& roleStatusSetting) { GiveStatus(roleStatusSetting, false); }

// A name or an id is resolved here and then follows the same path as a row, except that pushed-out
// statuses are logged. An unknown name is logged too, while an unknown id is passed over silently.
void RoleProxy::AddTempStatus(std::string_view tempStatusName) {
    const RoleStatusSetting* row = DataManager::Instance().ReturnStatusByStatusName(tempStatusName);
    if (!row) {
        eng::Log::Error("状态不存在：{}", tempStatusName);
        return;
    }
    GiveStatus(*row, true);
}

void RoleProxy::AddTempStatus(int32_t id) {
    if (const RoleStatusSetting* row = DataManager::ReturnSettingByid<RoleStatusSetting>(id)) GiveStatus(*row, true);
}

// Adds the entry, applies its influence and then removes the statuses it conflicts with. Each
// entry adds its influence once, and TakeAway takes it back once, so repeated copies of a status
// balance out one by one.
void RoleProxy::GiveStatus(const RoleStatusSetting& row, bool logConflicts) {
    if (Refused("AddTempStatus")) return;
    const int32_t id = TableReader::ParseId(row.id).value_or(0);
    auto& held = *Role().mutable_roletempstatuslist();
    const bool holds = std::any_of(held.begin(), held.end(), [&](const ProtoBuf::StatusData& s) { return s.id() == id; });
    // A status already held is left as it is: its remaining time is not renewed and no save is
    // asked for.
    if (holds && !CommonUtil::ToBool(row.isRepeat)) return;
    ProtoBuf::StatusData* status = held.Add();
    status->set_id(id);
    status->set_continuetime(CommonUtil::ToInt32(row.continueTime));
    status->set_isavailable(CommonUtil::ToBool(row.isAvailable));
    status->set_isnewstatus(true);
    DataManager::DymanicProxy->AddInfluence(row.influence, 1, false);
    const CommonUtil::Text conflicts = row.conflictId;
    if (!conflicts.Empty())
        for (const std::string_view conflict : GrammarText::Split(conflicts.View(), '|')) {
            // A piece that is not a number gives no id, and the loop below is then skipped for
            // that piece.
            const std::optional<int32_t> conflictId = OperationText::ReadInt32(conflict);
            // Walks backwards because TakeAway shortens the list; going forwards would skip the
            // entry that slides into the gap. There is no break, so each held copy of the
            // conflicting status goes.
            for (int i = held.size() - 1; conflictId && i >= 0; --i) {
                if (held.Get(i).id() != *conflictId) continue;
                if (logConflicts) {
                    const RoleStatusSetting* pushedOut = DataManager::ReturnSettingByid<RoleStatusSetting>(*conflictId);
                    eng::Log::Error("删除冲突天赋{} {}", *conflictId, pushedOut ? pushedOut->influence.value_or("") : "");
                }
                TakeAway(i);
            }
        }
    OnValueChanged();
}

void RoleProxy::RemoveTempStatus(int32_t id) {
    if (Refused("RemoveTempStatus")) return;
    const auto& held = Role().roletempstatuslist();
    // Only the most recently added copy is removed, as the loop starts at the back and stops at
    // the first match. The save is asked for even if nothing matched.
    for (int i = held.size() - 1; i >= 0; --i)
        if (held.Get(i).id() == id) {
            eng::Log::Info("去除状态{}", id);
            TakeAway(i);
            break;
        }
    OnValueChanged();
}

void RoleProxy::UpdateTempStatus() {
    if (Refused("UpdateTempStatus")) return;
    auto& held = *Role().mutable_roletempstatuslist();
    // Runs from the back so that a removal does not shift entries still to be visited. A status
    // with 1 left drops to 0 and is taken away in this same pass, so the reference must not be
    // used after TakeAway.
    for (int i = held.size() - 1; i >= 0; --i) {
        ProtoBuf::StatusData& status = *held.Mutable(i);
        if (status.continuetime() == kForEver) continue;
        status.set_continuetime(status.continuetime() - 1);
        if (status.continuetime() == 0) TakeAway(i);
    }
}

void RoleProxy::TakeAway(int index) {
    auto& held = *Role().mutable_roletempstatuslist();
    // The influence is withdrawn first because the id is read from the entry about to be deleted.
    // If the status has no row any more, the entry still goes, without touching influences. Saving
    // is left to the callers.
    if (const RoleStatusSetting* row = DataManager::ReturnSettingByid<RoleStatusSetting>(held.Get(index).id()))
        DataManager::DymanicProxy->ReduceInfluence(row->influence, false);
    held.DeleteSubrange(index, 1);
}

bool RoleProxy::CheckIsStatusExist(std::string_view tempStatusName) const {
    const RoleStatusSetting* row = DataManager::Instance().ReturnStatusByStatusName(tempStatusName);
    if (!row) return false;
    // The name is turned into an id because the record stores ids only. An unknown name answers
    // false.
    const int32_t id = TableReader::ParseId(row->id).value_or(0);
    const auto& held = Role().roletempstatuslist();
    return std::any_of(held.begin(), held.end(), [&](const ProtoBuf::StatusData& s) { return s.id() == id; });
}

// ---- Bag and money

void RoleProxy::AddItem(int32_t itemId, int32_t count) {
    if (CardChangeRefused("AddItem", itemId, count)) return;
    auto& bag = *Role().mutable_bag();
    const auto entry = std::find_if(bag.begin(), bag.end(), [&](const ProtoBuf::ItemData& item) { return item.id() == itemId; });
    // A new entry is made only when none has this id, which keeps one entry per item. EntryCounts
    // judges entries singly, so splitting an item over two entries would change which endings are
    // reached.
    if (entry != bag.end()) {
        entry->set_itemcount(AddWithin32Bits(entry->itemcount(), count));
    } else {
        ProtoBuf::ItemData* added = bag.Add();
        added->set_id(itemId);
        added->set_itemcount(count);
    }
    OrderBagById();
    OnValueChanged();
}

void RoleProxy::RemoveItem(int32_t itemId, int32_t count) {
    if (CardChangeRefused("RemoveItem", itemId, count)) return;
    auto& bag = *Role().mutable_bag();
    for (int i = bag.size() - 1; i >= 0; --i) {
        if (bag.Get(i).id() != itemId) continue;
        ProtoBuf::ItemData& entry = *bag.Mutable(i);
        // Takes at most what the entry holds: removing 5 from 3 leaves 0 without an error, and the
        // empty entry is deleted. The order of the remaining entries is unaffected, so no sorting
        // is needed.
        entry.set_itemcount(entry.itemcount() - std::min(count, entry.itemcount()));
        if (entry.itemcount() <= 0) bag.DeleteSubrange(i, 1);
        break;
    }
    OnValueChanged();
}

// Sorts by item class, not by item id. The sort is stable, so within a class the entries stay in
// the order they were added.
void RoleProxy::OrderBagById() {
    auto& bag = *Role().mutable_bag();
    std::stable_sort(bag.begin(), bag.end(), [](const ProtoBuf::ItemData& a, const ProtoBuf::ItemData& b) {
        return ClassisId(a.id()) < ClassisId(b.id());
    });
}

int32_t RoleProxy::CheckBagCardCount() const {
    int32_t cards = 0;
    for (const ProtoBuf::ItemData& entry : Role().bag()) cards = AddWithin32Bits(cards, entry.itemcount());
    eng::Log::Error("玩家一共有{}张牌", cards);
    return cards;
}

void RoleProxy::ChangeMoney(int32_t value) {
    if (Refused("ChangeMoney")) return;
    ProtoBuf::RoleData& role = Role();
    // Limited only by the range of the integer: a payment larger than the balance leaves a
    // negative amount. Callers that must not go below 0 have to compare first.
    role.set_money(AddWithin32Bits(role.money(), value));
    OnValueChanged();
}

void RoleProxy::PayDailyMoney() {
    ChangeMoney(CommonUtil::ToInt32(DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::AmountOfMoneyPerDay)));
}

// ---- Draws

RoleProxy::DrawResult RoleProxy::BeStolen(int32_t count) {
    if (Refused("BeStolen")) return {};
    std::vector<int32_t> tickets;
    // One ticket per card, not per entry, so the chance follows the number held: with 3 cards of
    // one item and 1 of another, the first pick takes the former three times out of four.
    for (const ProtoBuf::ItemData& entry : Role().bag()) tickets.insert(tickets.end(), static_cast<size_t>(std::max(entry.itemcount(), 0)), entry.id());
    if (count > static_cast<int64_t>(tickets.size()))
        eng::Log::Error("背包只有{}张牌，无法偷走{}张", tickets.size(), count);
    DrawResult result;
    // Stops when the tickets run out, so asking for 10 of 4 cards returns those 4.
    for (int32_t i = 0; i < count && !tickets.empty(); ++i) {
        const auto at = tickets.begin() + GameRandom::Range(0, static_cast<int32_t>(tickets.size()));
        Count(result, *at);
        // The drawn ticket is removed, so no card is taken twice. This has to follow the counting,
        // since erasing invalidates the iterator.
        tickets.erase(at);
    }
    return result;
}

RoleProxy::DrawResult RoleProxy::Stole(int32_t count) {
    if (Refused("Stole")) return {};
    std::vector<int32_t> tickets;
    // One ticket per item in the dictionary, so each is equally likely. The bag plays no part, and
    // the same item may be drawn repeatedly.
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) tickets.push_back(id);
    return DrawWithReplacement(tickets, count);
}

RoleProxy::DrawResult RoleProxy::ExtraCard(int32_t count) {
    if (Refused("ExtraCard")) return {};
    std::vector<int32_t> tickets;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (id != kSSRItem) tickets.push_back(id);
    return DrawWithReplacement(tickets, count);
}

RoleProxy::DrawResult RoleProxy::Gift(int32_t count) {
    if (Refused("Gift")) return {};
    // The type is chosen first and the items second, so the six types are equally likely however
    // many items each has. If the chosen type has no eligible item, the gift is empty and an error
    // is logged.
    const int32_t type = GameRandom::Range(1, kGiftTypes + 1);
    std::vector<int32_t> tickets;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic)
        if (item->ItemType() == type && id != kNoGiftItem) tickets.push_back(id);
    DrawResult result = DrawWithReplacement(tickets, count);
    eng::Log::Info("小弟礼物{}", result.size());
    return result;
}

// The direction comes from gained, while key only selects the side effects, so a caller has to
// keep the two in agreement. The bag is changed first, card by card through AddItem or RemoveItem,
// each of which asks for a save.
void RoleProxy::ApplyDrawn(std::string_view key, bool gained, const DrawResult& drawn) {
    for (const auto& [id, count] : drawn) {
        if (gained) AddItem(id, count);
        else RemoveItem(id, count);
    }
    if (key == "stole" && drawn.Contains(kSSRItem)) DataManager::PlayerProxy->GetAchievement(AchieveType::小试身手, true);
    // Depends on the key and the hidden value alone, so the sanity is given even when nothing was
    // drawn.
    if (key == "stolen" && DataManager::DymanicProxy->RoleHiddenDic[RoleHiddenValue::KuZhongZuoLe] > 0) ChangeSan(kPocketPleasureSan);
}

RoleProxy::DrawResult RoleProxy::DrawWithReplacement(const std::vector<int32_t>& tickets, int32_t count) {
    DrawResult result;
    // An empty list has no index to draw, so it has to leave before the loop; the error is logged
    // only if cards were really asked for. A count of 0 or less gives an empty result.
    if (tickets.empty()) {
        if (count > 0) eng::Log::Error("没有可抽取的物品");
        return result;
    }
    for (int32_t i = 0; i < count; ++i) Count(result, tickets[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(tickets.size())))]);
    return result;
}

// ---- The end of a run and the route taken

namespace {

// Routes (RoleData.endStatus).
constexpr int32_t kNoRoute = 0, kGangsRoute = 1, kThiefRoute = RoleProxy::ThiefRoute, kBossRoute = 3,
                  kHardBossRoute = 4, kRiotRoute = 5, kGamblerRoute = 6;

constexpr int32_t kCoalItem = 114;
constexpr int32_t kGangsRouteCoal = 100;     // coal cards in one entry that the gang boss's route needs
constexpr int32_t kFullLike = 100;
constexpr int32_t kHardBossThugTrades = 5;   // trades with the gang's thugs that the hard warden route needs
constexpr float kRiotDays = 10.f;            // days before the end at which the riot starts or fails
constexpr float kGamblerSSRAllowance = 20.f;  // SSR cards the gambler's route may lack at the end

int32_t Like(NPCType type) {
    const NpcProxy* npc = DataManager::WorldProxy ? DataManager::WorldProxy->GetNpc(type) : nullptr;
    // A missing world or character counts as a liking of 0, which fails each route that needs full
    // liking.
    return npc ? npc->Like() : 0;
}

}  // namespace

int32_t RoleProxy::EndStatus() const { return Role().endstatus(); }

// Can be set even after the run has ended, as it does not ask Refused.
void RoleProxy::SetEndStatus(int32_t value) {
    Role().set_endstatus(value);
    OnValueChanged();
}

// The counts stay separate per entry, and callers compare them singly: two entries of 60 do not
// satisfy a need of 100.
std::vector<int32_t> RoleProxy::EntryCounts(int32_t itemId) const {
    std::vector<int32_t> counts;
    for (const ProtoBuf::ItemData& entry : Role().bag())
        if (entry.id() == itemId) counts.push_back(entry.itemcount());
    return counts;
}

bool RoleProxy::IsRoleClearance() {
    // A run that has already ended answers true as well, so the caller need not tell the cases
    // apart and no second ending is looked for.
    if (Refused("IsRoleClearance")) return true;
    const std::optional<GameOverType> ending = ClearanceEnding();
    if (ending) OpenEnding(*ending);
    return ending.has_value();
}

std::optional<GameOverType> RoleProxy::SSRWin(float needSSR) const {
    const std::vector<int32_t> counts = EntryCounts(kSSRItem);
    // With no entry at all this test holds and there is no win, even if the needed number were 0.
    if (std::none_of(counts.begin(), counts.end(), [needSSR](int32_t count) { return needSSR <= static_cast<float>(count); }))
        return std::nullopt;
    eng::Log::Error("集齐");
    return GameOverType::Jiqi;
}

// Chooses the ending without opening it, but it is not a pure query: HardModeEnding can start the
// riot. The check for a world here is also what lets HardModeEnding use it without a check of its
// own.
std::optional<GameOverType> RoleProxy::ClearanceEnding() {
    if (!DataManager::WorldProxy) return std::nullopt;
    const float day = static_cast<float>(DataManager::WorldProxy->GameDays());
    const float maxDay = Hidden(RoleHiddenValue::MaxDay);
    const float needSSR = Hidden(RoleHiddenValue::NeedSSRCount);
    switch (static_cast<GameModelType>(CommonUtil::ToInt32(GameModel()))) {
        case GameModelType::普通模式: return NormalModeEnding(day, maxDay, needSSR);
        case GameModelType::困难模式: return HardModeEnding(day, maxDay, needSSR);
        case GameModelType::快速模式:
            // The collection is tested before the day, so completing it on the last day still
            // wins.
            if (const std::optional<GameOverType> win = SSRWin(needSSR)) return win;
            if (maxDay <= day) return GameOverType::BeiChusi;
            return std::nullopt;
        default: return std::nullopt;  // the endless mode ends only with death
    }
}

std::optional<GameOverType> RoleProxy::NormalModeEnding(float day, float maxDay, float needSSR) {
    // In this mode the collection wins on any route and on any day. The route is consulted only
    // from the last day on.
    if (const std::optional<GameOverType> win = SSRWin(needSSR)) return win;
    if (day < maxDay) return std::nullopt;
    eng::Log::Error("未集齐");
    switch (EndStatus()) {
        case kNoRoute: return GameOverType::BeiChusi;
        case kGangsRoute: {
            const std::vector<int32_t> coal = EntryCounts(kCoalItem);
            const bool enough = std::any_of(coal.begin(), coal.end(), [](int32_t count) { return count >= kGangsRouteCoal; });
            return enough ? GameOverType::Gangs : GameOverType::GangsFaild;
        }
        case kThiefRoute:
            // Money is judged before liking, so a player who lacks both gets ThiefFaild, not
            // YueyuShibai.
            if (Money() < ThiefRouteMoney) return GameOverType::ThiefFaild;
            if (Like(NPCType::Business) < kFullLike) return GameOverType::YueyuShibai;
            eng::Log::Error("和狱卒关系不错");
            return GameOverType::Thief;
        case kBossRoute: return GameOverType::Boss;
        default:
            // Only the hard mode's plots take the other routes: the last day ends the run as on no route.
            eng::Log::Warn("普通模式没有结局路线{}", EndStatus());
            return GameOverType::BeiChusi;
    }
}

std::optional<GameOverType> RoleProxy::HardModeEnding(float day, float maxDay, float needSSR) {
    ::WorldProxy& world = *DataManager::WorldProxy;
    // Here the route comes before the collection: a full set wins only on no route or on the
    // gambler's route, while the warden and riot routes ignore it.
    switch (EndStatus()) {
        case kNoRoute:
            if (const std::optional<GameOverType> win = SSRWin(needSSR)) return win;
            eng::Log::Warn("正常状态未集齐");
            if (maxDay <= day) return GameOverType::BeiChusi;
            return std::nullopt;
        case kHardBossRoute:
            eng::Log::Warn("第二皇帝状态");
            if (day < maxDay) return std::nullopt;
            // Trades are judged before liking, so the first shortage decides which failure is
            // shown.
            if (world.TradeWithGangsthugsTimes() < kHardBossThugTrades) return GameOverType::HardBossFaild1;
            if (Like(NPCType::Thief) < kFullLike) return GameOverType::HardBossFaild2;
            return GameOverType::HardBoss;
        case kRiotRoute:
            eng::Log::Warn("暴动结局状态");
            // The last day is tested first, so reaching it wins on this route before the starting
            // conditions are looked at again.
            if (maxDay <= day) return GameOverType::HardGangs;
            // With a last day of 30, this is first met on day 20. At that moment both likings must
            // be full, or the route fails at once. When the riot starts, the flag keeps later
            // calls out of this branch, so liking no longer matters; from then on EndRunWith turns
            // a death into HardGangsFaild2.
            if (maxDay - day <= kRiotDays && !world.IsInBaoDong()) {
                if (Like(NPCType::Thief) < kFullLike || Like(NPCType::Business) < kFullLike) return GameOverType::HardGangsFaild1;
                eng::Log::Info("暴动开始");
                world.SetIsInBaoDong(true);
                OnValueChanged();
            }
            return std::nullopt;
        case kGamblerRoute: {
            eng::Log::Warn("赌鬼结局状态");
            const std::vector<int32_t> ssr = EntryCounts(kSSRItem);
            // Only the first entry counts, and no entry reads as 0. This differs from SSRWin,
            // which accepts any entry.
            const float held = ssr.empty() ? 0.f : static_cast<float>(ssr.front());
            if (needSSR <= held) {
                eng::Log::Error("集齐");
                return GameOverType::Jiqi;
            }
            if (day < maxDay) return std::nullopt;
            // With 50 cards needed, 50 win on any day; on the last day 30 still give HardGambler,
            // because 30 plus 20 reaches 50, while 29 give HardGamblerFaild.
            return needSSR <= held + kGamblerSSRAllowance ? GameOverType::HardGambler : GameOverType::HardGamblerFaild;
        }
        default: return std::nullopt;  // the normal mode's routes end nothing in the hard mode
    }
}
