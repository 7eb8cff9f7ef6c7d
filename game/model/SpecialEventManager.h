#pragma once
#include "game/framework/NPCType.h"
#include "game/framework/SingletonClass.h"
#include "game/framework/SpecialEvtType.h"

#include <cstdint>
#include <string_view>

namespace ProtoBuf {
class HaxChooseData;
}
struct SpecialEventSetting;

// The offers outside the daily trade: the blessings offered on set days of a run (each offer
// re-rolled at most once), the week's two work events of the characters, and the challenge
// offers that only a developer control opens. It keeps no state: the offers live in the role's
// and the characters' saved records, and the screens that show them open by name.
//
// A draw with fewer candidates than it wants offers fewer (logged), and one with none offers
// nothing. While the run-ended latch is set, the offers change nothing.
class SpecialEventManager : public SingletonClass<SpecialEventManager> {
public:
    // ---- Blessings ("hax").
    // Adds three offers, each a blessing not yet offered in this run that the run admits (a
    // type of -1 every run, 0 to 3 the runs of that game mode, above 1000 the runs of that job),
    // drawn uniformly without replacement and recorded as offered; re-rolls allowed. The pending
    // offers are not emptied first (the blessing screen empties them). Asks for a save.
    void UpdateHax();
    // Re-rolls the pending offer of that blessing into one not yet offered in this run whose type
    // is 0 or the run's job: the new id is recorded as offered (the replaced one stays so), the
    // offer can no longer be re-rolled, and the offer is returned. Null, with the offer unchanged,
    // when no offer holds that blessing, the offer was re-rolled already, or nothing is left to
    // draw; the caller then charges nothing. Asks for a save.
    ProtoBuf::HaxChooseData* RandomHax(int32_t haxId);
    // Takes the pending offer of that blessing, as the blessing choice does: its rewards are paid
    // (cards above id 100, -1 money, -2 the ladder's video column, -4 revivals, -5 the bag
    // emptied but for one SSR entry; other ids nothing), its influence comes into force once,
    // it is held for its days (-1 for the rest of the run), the offers not taken are gone, and
    // the save is asked for. False, with nothing changed, when no pending offer holds it.
    bool ChooseHax(int32_t haxId);
    // Empties the offers, the run's offered blessings and the blessings in force (a run's start).
    void HaxInitial();
    // Whether the morning report is to offer blessings (UpdateHax, then the blessing choice): in
    // the normal and hard modes only, after a night on days 10 and 40, after a confinement from
    // day 40 on while at most one blessing is in force (it may have skipped day 40). Logged.
    bool IsHaxOfferDay(bool afterNight) const;
    // Whether the morning report announces the riot: in the normal and hard modes, while the riot
    // is on, after a night when exactly 9 days are left (MaxDay - day, the riot's first
    // morning), after a confinement whenever 9 or fewer are left (it may have skipped that one).
    bool IsRiotNoticeDay(bool afterNight) const;

    // ---- Work events.
    // The week's work events: every character's flag back to 0, then two of the gang boss, the
    // guard, the warden, the thief and (unless released) the gambler, drawn without replacement,
    // get flag 1 and an event drawn for their favour.
    void WorkingEventInitial();
    // Draws the character's event among its rows whose favour range "low,high" admits its
    // favour f (f <= high and f > low, or f >= 0 for a range starting at 0). A character
    // without such a row gets none: its flag goes back to 0 (logged).
    void GetWorkingEvt(NPCType npc);
    // Today's offers lapse: flag 2 goes back to 0 (the night's step).
    void ClearTodayWorkingEvt();
    // Opens the work-event screen with that row on the main layer; nothing (logged) without a row.
    void OpenWorkingEvt(int32_t id);

    // ---- Challenges.
    // Opens the challenge screen with that row on the main layer; nothing (logged) without a row.
    void GetSpecialEvt(int32_t id);
    // Opens the challenge screen with another row of the current row's class, drawn uniformly;
    // the current row again (logged) when its class holds no other.
    void RandomSpecialEvtByType(const SpecialEventSetting& current);
    // Opens the challenge screen with a row of the type's class ("102" day, "103" week, "104"
    // month), drawn uniformly; nothing (logged) when the class is empty.
    void GetSpecialEvtByType(SpecialEvtType type);
    // Accepting a challenge, and the challenges' daily checks: they do nothing.
    void AddSpecialEvt(const SpecialEventSetting&) {}
    void UpdateSpecialEvt() {}
    void CheckSpecialEvent() {}
    void CheckTodayIsHaveEvt() {}

private:
    friend class SingletonClass<SpecialEventManager>;
    SpecialEventManager() = default;

    static bool Refused(std::string_view operation);
    static void OpenSpecialEvt(const SpecialEventSetting& row);
};
