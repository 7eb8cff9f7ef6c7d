#pragma once
#include "game/framework/GameOverType.h"
#include "game/framework/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ProtoBuf {
class JobData;
class RoleData;
class SaveData;
}  // namespace ProtoBuf
struct RoleStatusSetting;
struct RoleNeed;

// The model of the run's role (the save's roleModel.role): its four needs, its statuses, its bag
// and its money. It keeps the whole message: its record may be absent still, or replaced by a new
// run, so it always works on the current record.
//
// Once a run's end is decided (the data hub's run-ended latch) every operation that changes the
// run does nothing until the next run starts, logged once per operation; the need changes and
// the beating then answer that the run has ended, so a caller that goes on after a change stops.
// The accessors are plain record reads and writes and are never refused.
class RoleProxy {
public:
    // The thief's route (RoleData.endStatus) and the money it needs at the end of the run.
    static constexpr int32_t ThiefRoute = 2;
    static constexpr float ThiefRouteMoney = 2000.f;

    // Cards drawn by id, in the order each id was first drawn.
    using DrawResult = OrderedMap<int32_t, int32_t>;

    explicit RoleProxy(ProtoBuf::SaveData& saveData);

    // ---- Accessors (no save).
    // No run has been started on this save.
    bool isNewRoleData() const;
    float Food() const;
    float Water() const;
    float San() const;
    float Temperture() const;
    float Money() const;
    // The run's GameModelType value.
    float GameModel() const;
    const ProtoBuf::JobData& CurJob() const;
    bool IsGetMousePlayCard() const;
    void SetIsGetMousePlayCard(bool value);
    bool IsNextTenDrawFree() const;
    void SetIsNextTenDrawFree(bool value);
    int32_t ReviveCount() const;
    void SetReviveCount(int32_t value);

    // Asks for the saved game to be written; raises no event.
    void OnValueChanged();
    // The home screen calls it when it opens; it does nothing.
    void RoleAttributeRefreash() {}

    // ---- Needs.
    // Change one need, kept within 0..100, and save. A need that reaches 0 ends the run: the
    // game-over screen opens with the need's ending (the riot's during the riot). True when the
    // run has ended, by this change or before it.
    bool ChangeFood(float value);
    bool ChangeWater(float value);
    bool ChangeSan(float value);
    bool ChangeTemperature(float value);
    // A beating: food changes as above and the beating is counted (from the tenth of a run on,
    // each one counts towards achievement 1008); food at 0 ends the run as beaten to death (the
    // riot's ending during the riot). Saves. True when the run has ended, by it or before it.
    bool ChangeHP(float value);
    // Today's bargaining allowance lowered by `value`; saves.
    void ReduceBargainRate(float value);
    // The night's judgement: each need's state against its base and desire lines and how many
    // nights it has lasted, the need statuses those earn, and the blessings' countdown. Saves
    // only through the statuses it gives. Always false.
    bool RoleDataUpdate();
    // The nightly reset of the day's values (bargaining, thief tips, draws, today's theft and
    // pickpocket rolls, the market trip). No save.
    void Recovery();
    // The role after confinement: every need at 10, with fever and insomnia. Saves. The number of
    // days is not used.
    void AssignmentValueByConfinement(int32_t value);

    // ---- Statuses.
    // Gives the status unless the role holds it and it may not be held twice: its influence comes
    // into force once and every held status it conflicts with goes (each one's influence
    // reversed). Saves. The forms by name and by id log each status pushed out; a name or id
    // without a status row gives nothing (logged).
    void AddTempStatus(const RoleStatusSetting& roleStatusSetting);
    void AddTempStatus(std::string_view tempStatusName);
    void AddTempStatus(int32_t id);
    // Takes away the most recent instance of the status, reversing its influence once; saves
    // whether or not the role held it.
    void RemoveTempStatus(int32_t id);
    void CureSick(int32_t id) { RemoveTempStatus(id); }
    // The nightly countdown: a status whose nights run out goes, its influence reversed; a status
    // held for ever stays. No save.
    void UpdateTempStatus();
    // Whether the role holds a status with the id of the row of that name.
    bool CheckIsStatusExist(std::string_view tempStatusName) const;

    // ---- Bag and money.
    // Adds `count` (above 0) cards to the item's entry, or a new entry, keeps the bag in order and
    // saves.
    void AddItem(int32_t itemId, int32_t count);
    // Takes `count` (above 0) cards from the last entry of the item, removing the entry when none
    // is left; saves, also when the bag lacks the item.
    void RemoveItem(int32_t itemId, int32_t count);
    // Sorts the bag by the items' card class number, stably.
    void OrderBagById();
    // The number of cards in the bag (logged).
    int32_t CheckBagCardCount() const;
    // Money plus `value`, unbounded but within 32 bits; saves.
    void ChangeMoney(int32_t value);
    // Pays the day's income: the role hidden value 924, truncated.
    void PayDailyMoney();

    // The draws only choose cards; none changes the bag, and none draws once the run has ended.
    // Cards lost to a thief: `count` of the bag's cards, without replacement (at most the bag).
    DrawResult BeStolen(int32_t count);
    // Cards taken by picking a pocket: `count` items, with replacement.
    DrawResult Stole(int32_t count);
    // The extra card of a ten-draw: as Stole, never the SSR card.
    DrawResult ExtraCard(int32_t count);
    // The underling's gift: `count` items, with replacement, of one random item type (1 to 6).
    DrawResult Gift(int32_t count);
    // What an event's drawn cards do, by the event's key ("stole", "stolen", ...): they enter the
    // bag (gained) or leave it; an SSR card picked from a pocket earns the first thief
    // achievement, and a theft while 裤中作乐 is held gives sanity +10.
    void ApplyDrawn(std::string_view key, bool gained, const DrawResult& drawn);

    // ---- The end of a run and the route taken.
    // The route (RoleData.endStatus): 0 none, 1 gang boss, 2 thief, 3 warden, 4 warden (hard),
    // 5 the riot (hard), 6 gambler (hard). Plain accessors; taking a route asks for a save.
    int32_t EndStatus() const;
    void SetEndStatus(int32_t value);
    // The card counts of the item's bag entries, in bag order (0 entries when the bag lacks it).
    std::vector<int32_t> EntryCounts(int32_t itemId) const;
    // The end-of-run check before a night. When the mode, the route, the day (against the last
    // day, 947) and the SSR cards (against 949) end the run, the game-over screen opens with the
    // ending and the answer is true, as it is once the run has ended. The riot route, 10 days
    // before the end, starts the riot when the thief and the guard are at favour 100 (false: the
    // night goes on) and ends the run otherwise. Endless mode never ends here.
    bool IsRoleClearance();

    ProtoBuf::SaveData* saveData;

private:
    ProtoBuf::RoleData& Role();
    const ProtoBuf::RoleData& Role() const;
    static bool Refused(std::string_view operation);
    bool ChangeNeed(const RoleNeed& need, float change);
    // Decides the run's end with `ending` (the riot's during the riot) and opens its screen.
    void EndRunWith(GameOverType ending, const char* cause);
    // Decides the run's end with `ending` and opens its screen, unless the run has ended already.
    static void OpenEnding(GameOverType ending);
    void JudgeNeed(const RoleNeed& need);
    void RoleStatusRefreash();
    void HaxStatusRefreash();
    void GiveStatus(const RoleStatusSetting& row, bool logConflicts);
    // Reverses the influence of held status `index` and removes it.
    void TakeAway(int index);
    // `count` draws with replacement from `tickets`.
    static DrawResult DrawWithReplacement(const std::vector<int32_t>& tickets, int32_t count);

    // ---- The end of a run
    // The ending the check gives now, if any, by mode (the riot may start on the way).
    std::optional<GameOverType> ClearanceEnding();
    std::optional<GameOverType> NormalModeEnding(float day, float maxDay, float needSSR);
    std::optional<GameOverType> HardModeEnding(float day, float maxDay, float needSSR);
    // The SSR win (logged) when some SSR entry holds at least `needSSR` cards.
    std::optional<GameOverType> SSRWin(float needSSR) const;
};
