#pragma once
#include <cstdint>
#include <vector>

class ItemProxy;

// The card draws the home screen sells, one card or ten, already paid for: the cards picked by
// their draw weights and put into the bag, and what a draw brings besides cards (fate for every
// SSR card, a sanity gain or loss, the draw achievements, the fraudster's cheat, the ten-draw
// perks, the doubling by a video). The draw screen shows them and calls these steps in order.
// Random draws, in the order the steps take them: the cheat's chance and pick, one per card,
// the sanity chance; at the close the free ten-draw chance.
class CardDrawer {
public:
    static constexpr int32_t TenDraw = 10;
    static constexpr int32_t CheatJob = 1004;  // the fraudster
    static constexpr float FatePerSSR = 0.5f;
    static constexpr float FreeTenDrawChance = 0.1f;

    struct Draw {
        std::vector<int32_t> cardList;  // the dealt ids in order, one entry per card
        bool isSSR = false;             // an SSR card came out of the normal pick
        bool isCheatSuceess = false;    // the fraudster's cheat dealt ten copies of one card
        float fateCount = 0.f;          // FatePerSSR for each SSR card of the normal pick
        // The SSR cards of the normal pick.
        int32_t SSRCount() const { return static_cast<int32_t>(fateCount / FatePerSSR); }
    };

    // The home screen's price of `count` draws: DrawCardCost (948) truncated, times the count; a
    // ten-draw costs nothing while the next one is free.
    static int32_t Cost(int32_t count);
    // The home screen warns before `count` draws that sanity may run out: sanity at most
    // |DoNotGetSSRToReduceSanValue (929) x count|, the most the draw can take.
    static bool WarnsOfSanity(int32_t count);
    // The day's counter of one draws or ten-draws; a ten-draw uses the free ten-draw up. Saves.
    static void CountDraw(int32_t count);
    // The fraudster's ten-draw cheats with the chance of CheatRate (943): ten copies of one card
    // of the cheat pool, no SSR, no fate. Otherwise `count` independent picks from the normal pool.
    // The cards go into the bag.
    static Draw StartDrawCard(int32_t count);
    // The SSR-count achievement of the draw (one SSR of one draw, or 2 to 10 of a ten-draw),
    // then those of the day's counters.
    static void DrawAchievements(int32_t count, int32_t ssrCount);
    // With an SSR card, sanity rises by GetSSRToAddSanValue (928) per SSR card with the chance
    // 941; without, it falls by DoNotGetSSRToReduceSanValue (929) per card with the chance 942 -
    // to 0 at once, without ending the run, when it has no more than the loss. The change to
    // report (the hidden value truncated, times the cards): 0 when sanity was set to 0.
    static int32_t SanityEffect(int32_t count, const Draw& draw);
    // Every dealt card once more into the bag.
    static void DoubleCards(const Draw& draw);
    // The run's totals of SSR cards and drawn cards. Saves.
    static void CountTotals(int32_t count, int32_t ssrCount);
    // A ten-draw earns the extra card (IsExtraCard, 952).
    static bool IsExtraCardDue(int32_t count);
    // A ten-draw with IsCanBaiPiao (951) makes the next ten-draw free with FreeTenDrawChance.
    static void RollFreeTenDraw(int32_t count);

    // Every item, in table order, without the R cards while DisappearR (719) is 1.
    static std::vector<const ItemProxy*> NormalPool();
    // Every item, in table order, without the grades CheatCount (944) leaves out: 0 the SSR card,
    // 1 also C, 2 also B, 3 also A, 4 also R; any other value none.
    static std::vector<const ItemProxy*> CheatPool();
    // One card by weight / total from a draw r in [0, 1]: the first card whose running share
    // reaches r. When the walk reaches none (weights that do not add up to the total), the last
    // card with a positive weight: the player has paid. None only for a pool without weight.
    static const ItemProxy* Pick(const std::vector<const ItemProxy*>& pool, float total);
    static float TotalWeight(const std::vector<const ItemProxy*>& pool);
};
