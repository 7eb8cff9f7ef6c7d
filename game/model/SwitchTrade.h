#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/framework/ItemType.h"

struct SwitchNPCSetting;

// The rules of the market's card exchange: what four cards laid on the table are worth, which
// cards the passing trader lays in return, and the hypnotist's trick of upgrading some of them.
// Cards are item ids, one card each. Draws come from GameRandom; nothing here saves.
class SwitchTrade {
public:
    SwitchTrade() = delete;

    static constexpr int32_t Cards = 4;
    // An ordinary trader's budget never falls below this before a pick.
    static constexpr float BudgetFloor = 2.f;
    // His budget starts within this many either way of the score.
    static constexpr int32_t BudgetSpread = 10;
    static constexpr int32_t HypnotistJob = 1005;
    // Item card class numbers above this may still be upgraded.
    static constexpr int32_t TopClass = 2;

    // The exchange score: the sum of the cards' worth today.
    static float Score(const std::vector<int32_t>& cards);

    // The trader's cards for a score. A special trader (cardType other than "-1") lays four cards
    // of his class, drawn with replacement by switch weight; an ordinary one spends a budget of
    // the score plus a random whole number in [-10, 10], raised to 2 before each of his four
    // picks, on items worth at most it, by switch weight plus `addProba` for items of `needType`.
    // A pick whose candidates weigh nothing lays no card, so fewer than four may come.
    static std::vector<int32_t> TraderCards(const SwitchNPCSetting& trader, float score, ItemType needType,
                                            float addProba);

    // One card upgraded: food, water and sanity cards to the next id; a warmth card to coal
    // from twigs, else to one of the first three A cards; any other card stays.
    static int32_t CardLevelUp(int32_t id);

    // The hypnotist's trick, when the role is a hypnotist, the trader not immune ("1" in isSpecial)
    // and a draw is at most role value CuiMianRate: up to CuiMianCount upgradable cards, chosen
    // uniformly, are upgraded. The cards come back in the order: not upgradable, upgraded, the
    // remaining upgradable. None when the trick does not happen.
    static std::optional<std::vector<int32_t>> Hypnotise(const SwitchNPCSetting& trader, const std::vector<int32_t>& cards);
};
