#pragma once
#include <cstdint>
#include <string>
#include <vector>

class NpcProxy;

// The commits of the yard's trades, as the trade screens' deal buttons make them and the
// headless players call them: what leaves and enters the bag, the character's state, payload
// and favour. The money a deal pays is paid by the event popup the screen opens with it; each
// operation returns that sum, so that a caller without screens pays it the same way.
class YardTrade {
public:
    YardTrade() = delete;

    struct Line {
        int32_t id = 0;
        int32_t count = 0;
    };

    static constexpr int32_t MoneyPerGuardFavour = 100;
    static constexpr int32_t GamblerStakeHeld = 1;
    static constexpr int32_t MaxStake = 10;
    static constexpr int32_t LoanStep = 100;
    static constexpr int32_t MaxLoan = 1000;
    static constexpr int32_t LoanOpen = 1;
    static constexpr int32_t ThiefTradedToday = 1;
    static constexpr int32_t ThiefDealLike = 10;

    // The guard's price of the cart: every card at its sale price (as his shelves show it).
    static float SaleTotal(const std::vector<Line>& cart);
    // Sells the cart to the guard for `total`: the cards leave the bag and his favour rises by
    // the total ÷ 100 (a null guard changes no favour). The popup pays the total.
    static void SellToGuard(NpcProxy* guard, const std::vector<Line>& cart, float total);
    // Hands the cart to the gambler as his stake: the cards leave the bag, his favour rises by one
    // per card, the stake is his payload and the run counts one more stake.
    static void Stake(NpcProxy& gambler, const std::vector<Line>& cart);
    // The warden lends `money` (whole hundreds): a loan is open with a debt of one SSR card per
    // hundred and the run counts one more loan. Returns the money the popup pays.
    static int32_t Loan(NpcProxy& warden, int32_t money);
    // Takes one of the thief's boxes: his trading ends for the day (status, empty payload, favour
    // + 10), his price leaves the bag whole, the box's cards enter it.
    static void TakeThiefBox(NpcProxy* thief, const std::vector<int32_t>& box, int32_t priceId, int32_t price);
    // Whether some entry of the bag holds the thief's price.
    static bool CanPayThief(int32_t priceId, int32_t price);
};
