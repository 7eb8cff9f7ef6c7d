#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/NPCType.h"

struct WorkingEventSetting;

// One of the two options of a character's work event: what it costs the role and what it pays.
//
// Costs and rewards are lists "name$amount|name$amount". Cost names are the role's money and
// needs ("信用点", "温度", "体力", "饮水", "精神"); an amount is applied with its sign (costs are
// written negative), and the role cannot pay a cost while its value is at most the amount's
// size, since paying it would leave nothing (or run the money into debt). A cost of any other
// name is shown as it is written and neither tested nor paid.
//
// Rewards: "信用点" pays money, half the amount to one and a half times it (that end excluded);
// a card name ("饮水卡", "SR卡", "汉堡", ...) gives the amount of cards, one fewer to one more,
// each drawn uniformly from the cards the name stands for; a need name raises that need by the
// amount. Any other reward is shown and gives nothing. An entry without "$" is left out, logged.
class WorkingEventOption {
public:
    struct Entry {
        std::string name;
        int32_t amount = 0;
    };
    // The popup's money entry in an item list ("-1&amount").
    static constexpr int32_t MoneyId = -1;

    // Option 1 or 2 of the row (any other number reads option 2).
    WorkingEventOption(const WorkingEventSetting& row, int32_t option);

    // The character the row belongs to.
    static NPCType Npc(const WorkingEventSetting& row);
    static std::vector<Entry> ParseList(std::string_view list);

    const std::vector<Entry>& Costs() const { return costs_; }
    const std::vector<Entry>& Rewards() const { return rewards_; }

    // One line per cost: its sprite tag (an unknown name as written) and its amount.
    std::string CostText() const;
    // One line per reward: its sprite tag (a name that is no cost as written); amounts are not shown.
    std::string RewardText() const;
    // The reasons of the costs the role cannot pay, joined by ","; empty when it can pay them all.
    std::string LockReasons() const;
    bool IsLocked() const { return !LockReasons().empty(); }

    // Takes the option: pays the costs and gives the rewards, in their order, and uses the event
    // up (the character's offer goes back to 0); saves. Gives the rewards as the event popup's
    // item list ("id&count" joined by "/", money as MoneyId). Nothing, logged, while the option
    // is locked.
    std::optional<std::string> Take() const;

    // Draws `cardCount` cards of a reward's card name, uniformly with replacement, adds them to
    // the bag and gives their item-list entries ("id&count/" per id, in first-drawn order). A
    // count of 0 or below, or a name without cards, gives nothing.
    static std::string GetCard(std::string_view cardType, int32_t cardCount);

private:
    NPCType npc_;
    std::vector<Entry> costs_;
    std::vector<Entry> rewards_;
};
