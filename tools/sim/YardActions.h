#pragma once
#include "game/framework/NPCType.h"
#include "game/model/YardTrade.h"

#include <cstdint>
#include <vector>

class NpcProxy;

// What the home screen and the yard's screens call for a trip to the yard, for the headless
// players: the trip with the weather's charges, the trades' commits with the money their popups
// pay, and the way home. Each action ends with the frame it takes in play.
class YardActions {
public:
    YardActions() = delete;

    // Whether today's weather lets the role out: every charge is smaller than the need it takes
    // from (else the home screen asks before going).
    static bool TripAffordable();
    // Goes out: the day's outing counted, the weather's charges paid, the role in the yard.
    static void GoOut();
    // Home again: the way home's tiredness and rolls, with what their popups apply.
    static void ComeHome();

    // The character of that type when it is in the yard today; null otherwise.
    static NpcProxy* Present(NPCType type);

    // The guard's deal over the cart, paid at his shelves' prices.
    static void Sell(const std::vector<YardTrade::Line>& cart);
    static void Stake(const std::vector<YardTrade::Line>& cart);
    static void Loan(int32_t money);
    // The thief's first box, when his payload offers one and the bag holds his price; false
    // otherwise (nothing changed).
    static bool TakeThiefBox();
};
