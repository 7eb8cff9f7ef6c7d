#pragma once
#include "tools/sim/SimBot.h"

#include <cstdint>

class ItemProxy;
struct SimNeed;

// The careful player: cures what its pills cure, keeps every need above its base line after
// tonight's cost with the cheapest card that raises it, as many at once as it takes (never so
// many that their losses would empty a need), draws whenever the money allows and the draw cannot empty sanity, and takes every
// storyline and the first blessing it is offered.
//
// On a day when a character it trades with is in the yard and the weather lets it out, it goes
// there between two rounds at home: it sells the guard what it holds beyond a small reserve (in
// deals large enough to count for his favour), stakes cheap cards with the gambler in the hard
// mode (his route), and follows the plan its seed gives the run: the SSR cards alone, the
// thief's route (a box every time he offers one it can pay, and 2000 money kept once on the
// route) or the warden's route (loans no larger than the SSR cards it holds, so that each is
// repaid in full; the thief's route takes them too, which keeps its SSR cards below the release).
class CarefulBot : public SimBot {
public:
    enum class Plan { SSRCards, Thief, Warden };

    // The plan of the run played with that seed: a quarter of the seeds each follow the thief
    // and the warden, the rest the SSR cards.
    explicit CarefulBot(uint32_t seed = 0) : plan_(PlanOf(seed)) {}
    static Plan PlanOf(uint32_t seed);

    std::string_view Name() const override { return "careful"; }
    void PlayDay() override;
    int32_t ChooseHax(const std::vector<int32_t>& offers) override { return offers.front(); }
    bool TakesFirstChoice(const PlotData&) override { return true; }

private:
    // The day at home: cures, needs and draws until nothing is left to do.
    void PlayAtHome();
    // One trip to the yard when it is worth one; false when the role stayed at home.
    bool VisitYard();
    void SellToGuard();
    void StakeWithGambler();
    void BorrowFromWarden();
    // The run's plan: only the normal mode has the thief's and the warden's routes.
    Plan CurrentPlan() const;
    // The money the plan keeps out of draws made for no need.
    float Reserve() const;

    // Uses one card for the first need that would fall to its base line tonight; false when no
    // need is short or the bag has no card for it.
    bool KeepNeedsUp(bool& shortOfCards);
    // Uses one pill for a held status it cures; false when there is none.
    bool Cure();
    // The cheapest card of the bag that raises the need and empties none; null when none.
    static const ItemProxy* CheapestFor(const SimNeed& need);
    bool Draws(int32_t count) const;

    Plan plan_;
};
