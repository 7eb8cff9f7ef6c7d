#pragma once
#include "tools/sim/SimBot.h"

#include <cstdint>

class ItemProxy;
struct SimNeed;

// The careful player: cures what its pills cure, keeps every need above its base line after
// tonight's cost with the cheapest card that raises it, as many at once as it takes (never so
// many that their losses would empty a need), draws whenever the money allows and the draw cannot empty sanity, and takes every
// storyline and the first blessing it is offered.
class CarefulBot : public SimBot {
public:
    std::string_view Name() const override { return "careful"; }
    void PlayDay() override;
    int32_t ChooseHax(const std::vector<int32_t>& offers) override { return offers.front(); }
    bool TakesFirstChoice(const PlotData&) override { return true; }

private:
    // Uses one card for the first need that would fall to its base line tonight; false when no
    // need is short or the bag has no card for it.
    bool KeepNeedsUp(bool& shortOfCards);
    // Uses one pill for a held status it cures; false when there is none.
    bool Cure();
    // The cheapest card of the bag that raises the need and empties none; null when none.
    static const ItemProxy* CheapestFor(const SimNeed& need);
    static bool Draws(int32_t count);
};
