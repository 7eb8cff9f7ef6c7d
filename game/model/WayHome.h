#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ProtoBuf {
class RoleData;
}

// The rolls of the way home from the yard, outside the tutorial: the day's theft from the bag,
// the pickpocket's take of job 1003 and the robbers' beating. They decide and apply what is
// theirs (the day's flags, the counts, the beating's blow, the achievements); what a popup
// applies (the cards stolen or pocketed) is left to the popups they return, in order.
class WayHome {
public:
    WayHome() = delete;

    // Fewer cards than this in the bag and a theft finds nothing worth taking.
    static constexpr int32_t TheftThreshold = 10;
    static constexpr int32_t PickpocketJob = 1003;
    static constexpr float BeatingLoss = -20.f;
    // Pickpocketed cards in a run from which the habit is an achievement.
    static constexpr int32_t HabitualThief = 50;

    struct Popup {
        std::string content;
        std::optional<std::string> effect;
    };

    // The trip's tiredness, then the three rolls outside the tutorial; the popups they raise.
    static std::vector<Popup> Walk(ProtoBuf::RoleData* role);
    // How many cards a theft takes for a draw r in [0, 1]: the first count of
    // SettingConstant::BeStolenProbaDic whose running weight reaches r.
    static int32_t StolenCardCount(float r);

private:
    // The day's theft from the bag: once a day, except that a bag under TheftThreshold cards
    // leaves the day's roll for a later trip.
    static void RollTheft(ProtoBuf::RoleData* role, std::vector<Popup>& popups);
    // The role's pickpocketing: job 1003 only, once a day.
    static void RollPickpocket(ProtoBuf::RoleData* role, std::vector<Popup>& popups);
    // The beating, rolled on every trip home.
    static void RollBeating(std::vector<Popup>& popups);
};
