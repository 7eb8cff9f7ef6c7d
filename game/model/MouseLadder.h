#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/MouseRewardData.h"

namespace ProtoBuf {
class RoleData;
class MouseRewardInfoData;
}  // namespace ProtoBuf

// The little mouse's reward ladder over the cards drawn in a run, in two forms read from the
// online record: the old single track (SettingConstant::DrawCardCountDic, one gift per rung,
// collected in order) and the graded track (SettingConstant::NewMousePanelDic, a normal and a
// video gift per grade, the video column unlocked once for the run). A run uses the graded
// track when its role holds grade records (made at the run's start), else the old one.
//
// Values: "needed:gift" (old) or "needed:gift|gift" (graded), a gift being a letter ("B" the
// coal 114, "R" and "SR" one of their cards drawn uniformly, "SSR" 101, "Fate" fate), '&' and a
// count; "-1" ends the ladder. A value outside the grammar gives no gift (logged) rather than a
// wrong one. Gifts are paid by the caller through the event popup with the effect texts below.
class MouseLadder {
public:
    static constexpr int32_t FateItem = -1;
    static constexpr int32_t NotReached = -1, Reached = 0, Taken = 1;  // gift states
    static constexpr std::string_view End = "-1";

    struct Gift {
        int32_t item = 0;  // a card id, FateItem, or 0 for an unknown letter
        std::string letter;
        int32_t count = 0;
    };
    // What a take-everything hands out: the cards merged per id ("id&count" joined by '/') and
    // the fate summed.
    struct Haul {
        std::string cards;
        int32_t fate = 0;
    };
    struct Progress {
        std::string grade, text;
        float fill = 0;
    };

    static bool IsGraded(const ProtoBuf::RoleData& role);
    // The integer before the first ':'; -1 for the end.
    static int32_t Needed(std::string_view value);
    // The gifts after the ':', in their order; none for the end or a value without ':'.
    static std::vector<Gift> Gifts(std::string_view value);
    // The card a letter names ("R" and "SR" drawn now), FateItem for "Fate", else 0.
    static int32_t GiftItem(std::string_view letter);
    // "getFate:" + count for FateItem, else "getItem:" + item + "&" + count.
    static std::string GiftEffect(int32_t item, int32_t count);

    // ---- The old track.
    // The rung to collect next; null when the table lacks it.
    static const std::string* OldRung(const ProtoBuf::RoleData& role);
    // The card the current rung shows: its letter's card, for "R" and "SR" the run's own card
    // (drawn and kept in the role when none is kept yet, asking for a save).
    static int32_t OldRungItem(ProtoBuf::RoleData& role, std::string_view letter);
    // Collects the current rung `multiplier` times: the effect to pay (empty at the end or for
    // a gift without a card), then the next rung, never past the end; an "R" or "SR" rung
    // reached gets a new card of its letter. Asks for a save.
    static std::string CollectOld(ProtoBuf::RoleData& role, int32_t multiplier);

    // ---- The graded track.
    // The ladder's grades in table order, the end left out.
    static std::vector<MouseRewardData> Grades(const ProtoBuf::RoleData& role);
    // The run's record of a grade; null when it has none.
    static ProtoBuf::MouseRewardInfoData* GradeRecord(ProtoBuf::RoleData& role, int32_t grade);
    // The grades reached by the drawn cards get their gifts ready (-1 to 0) and the first grade
    // not reached moves past them; the end key always counts as reached. Nothing without grade
    // records; no save (the next save carries it).
    static void CheckRewardStatus(ProtoBuf::RoleData& role);
    // Takes one ready gift of a grade (a video gift only once the column is unlocked): marked
    // taken, and its effect returned. Empty, with nothing changed, otherwise. Asks for a save.
    static std::string TakeGift(ProtoBuf::RoleData& role, int32_t grade, bool video);
    // Takes every ready gift, grade by grade, the video gift first, and merges them.
    static Haul TakeAll(ProtoBuf::RoleData& role);
    // Merges "id:count" entries joined by '|': id -1 into the fate, the others summed per id in
    // the order they first appear.
    static Haul AnalaysInfo(std::string_view entries);
    // The progress bar's texts: at the end of the ladder the grade reached and "等级已至最大值"
    // with a full bar, else the next grade, "抽卡次数N抽/M抽" and N/M.
    static Progress NewProgress(const ProtoBuf::RoleData& role);
};
