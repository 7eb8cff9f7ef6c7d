#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The payload texts that the gang boss's, the thief's and the gambler's saved records carry
// (NpcData.extraCount), written by the model and by their trade screens, read by those screens.
//
// Gang boss: entries "id:count" joined by '|', such as "102:10|105:10|109:0". Reading, an entry
// without ':' is a bare id with 10 cards, and an entry whose id names no item is left out.
//
// Thief: the box part, '|', the price part. The box part holds up to ten entries "id:state"
// joined by ','; state "0" is a card face down, "1" one turned over. The first five entries are
// the first box, the rest the second. The price part "id:count" is what the thief asks: that many
// cards of that item.
class NpcPayload {
public:
    NpcPayload() = delete;

    static constexpr int32_t BareCardCount = 10;  // a gang-boss entry that names no count
    static constexpr size_t BoxSize = 5;

    struct GangsCard {
        int32_t id = 0;
        int32_t count = 0;
        bool operator==(const GangsCard&) const = default;
    };
    struct BoxCard {
        int32_t id = 0;
        bool turned = false;
        bool operator==(const BoxCard&) const = default;
    };
    struct ThiefBoxes {
        std::vector<BoxCard> box1, box2;
        int32_t priceId = 0;
        int32_t priceCount = 0;
        bool hasPrice = false;  // the text has a price part

        // The cards already turned over, in both boxes.
        int32_t TurnedCount() const;
    };

    static std::string WriteGangsOffer(const std::vector<GangsCard>& cards);
    // The entries that name an item of the rule engine, in text order.
    static std::vector<GangsCard> ReadGangsOffer(std::string_view text);

    // The boxes in order, then the price part when there is one.
    static std::string WriteThiefBoxes(const ThiefBoxes& boxes);
    static ThiefBoxes ReadThiefBoxes(std::string_view text);

    // ---- The gambler's stake: entries "id:count", each followed by '|' ("102:3|101:2|"); empty
    // while no stake is held. Reading skips empty entries; an id or count that is no number
    // reads as 0 (logged), an entry without ':' as count 0.
    using StakeCard = GangsCard;
    static std::string WriteStake(const std::vector<StakeCard>& cards);
    static std::vector<StakeCard> ReadStake(std::string_view text);
};
