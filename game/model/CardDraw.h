#pragma once
#include <cstdint>
#include <vector>

// The card draw the home screen charges for and the draw screen deals: one card or ten, picked
// by the items' draw weights, with the fraudster's cheating ten-draw, the fate of the SSR cards,
// the sanity a draw brings or costs, the draw achievements and the perks of a ten-draw. The
// rules live here so that the draw screen only shows them and a headless player draws alike.
//
// The three steps follow the screen's life: `Draw` when it opens (the cards are in the bag at
// once), `PayFate` when the dealing ends, `Finish` when it closes. While the run-ended latch is
// set nothing is drawn and nothing is paid.
class CardDraw {
public:
    struct Result {
        int32_t count = 0;            // cards bought: 1 or 10
        std::vector<int32_t> cardList;  // the ids dealt, one entry per card, in order
        bool isSSR = false;            // an SSR card came out of the normal pick
        bool isCheatSuceess = false;   // the fraudster's cheat dealt ten copies of one card
        float fateCount = 0.f;         // 0.5 per SSR card of the normal pick
        int32_t sanChangeValue = 0;    // the sanity change reported when the screen closes

        // The SSR cards of the normal pick.
        int32_t SSRCount() const { return static_cast<int32_t>(fateCount * 2.f); }
    };

    CardDraw() = delete;

    // The money `count` draws cost: the draw price (948) truncated, times the count; a ten-draw
    // costs nothing while the next one is free.
    static int32_t Cost(int32_t count);
    // Whether the home screen warns before the draw that sanity may run out: sanity at most
    // |929 x count|, the most the draw can take.
    static bool WarnsOfSanity(int32_t count);

    // Opens a draw that has been paid: the day's draw counters (a ten-draw uses the free mark
    // up), the cheat or the normal pick, every card into the bag, the draw achievements and the
    // sanity effect. A normal pick whose walk reaches no card (weights that fall short of the
    // draw) deals the last card with a positive weight: the player has paid.
    static Result Draw(int32_t count);
    // The fate of the SSR cards (0.5 each), paid when the dealing ends; nothing without one.
    static void PayFate(const Result& result);
    // The close: the run's totals, and for a ten-draw the chance (10 %) that the next one is
    // free while that perk (951) is in force.
    static void Finish(const Result& result);

private:
    static void CheatPick(Result& result);
    static void NormalPick(Result& result);
    static void GiveAchievements(const Result& result);
    static void SanityEffect(Result& result);
};
