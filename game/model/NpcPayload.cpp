/*
 * Turns the trade cards of three market characters into compact text and back, so that a whole
 * offer fits in one string field. Writers join "id:value" entries; readers cut the text with
 * GrammarText::Split, take the entries apart through SplitPair and convert the numbers. No state
 * is kept between calls. The gang boss's reader also asks the rule engine whether an id exists, so
 * its result depends on DataManager as well as on the text.
 */
#include "game/model/NpcPayload.h"

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"

#include <algorithm>

namespace {

// "first:second" of an entry; the second part is empty when the entry has no ':'.
struct Pair {
    // Both views point into the text that was split, so that text must outlive the Pair.
    std::string_view first, second;
    bool hasSecond = false;
};

Pair SplitPair(std::string_view entry) {
    const std::vector<std::string_view> parts = GrammarText::Split(entry, ':');
    return parts.size() > 1 ? Pair{parts[0], parts[1], true} : Pair{parts[0], {}, false};
}

std::string Entry(int32_t id, int32_t value) { return std::to_string(id) + ":" + std::to_string(value); }

// False for any id while DataManager has no DymanicProxy, so ReadGangsOffer returns no cards until
// the rule engine is there.
bool IsItem(int32_t id) { return DataManager::DymanicProxy && DataManager::DymanicProxy->Item(id); }

}  // namespace

int32_t NpcPayload::ThiefBoxes::TurnedCount() const {
    auto turned = [](const std::vector<BoxCard>& box) {
        return static_cast<int32_t>(std::count_if(box.begin(), box.end(), [](const BoxCard& card) { return card.turned; }));
    };
    return turned(box1) + turned(box2);
}

std::string NpcPayload::WriteGangsOffer(const std::vector<GangsCard>& cards) {
    std::string text;
    for (const GangsCard& card : cards) text += (text.empty() ? "" : "|") + Entry(card.id, card.count);
    return text;
}

std::vector<NpcPayload::GangsCard> NpcPayload::ReadGangsOffer(std::string_view text) {
    std::vector<GangsCard> cards;
    if (text.empty()) return cards;
    for (const std::string_view piece : GrammarText::Split(text, '|')) {
        const Pair pair = SplitPair(piece);
        // "102|105:4" gives {102, 10} and {105, 4}, provided both ids name items.
        const GangsCard card{CommonUtil::ToInt32(pair.first), pair.hasSecond ? CommonUtil::ToInt32(pair.second) : BareCardCount};
        if (IsItem(card.id)) cards.push_back(card);
    }
    return cards;
}

// The boundary between the boxes is not written, so a text reads back the same only if box1 holds
// exactly BoxSize cards or box2 is empty: four and five cards come back as five and four.
std::string NpcPayload::WriteThiefBoxes(const ThiefBoxes& boxes) {
    std::string text;
    for (const std::vector<BoxCard>* box : {&boxes.box1, &boxes.box2})
        for (const BoxCard& card : *box) text += (text.empty() ? "" : ",") + Entry(card.id, card.turned ? 1 : 0);
    if (boxes.hasPrice) text += "|" + Entry(boxes.priceId, boxes.priceCount);
    return text;
}

NpcPayload::ThiefBoxes NpcPayload::ReadThiefBoxes(std::string_view text) {
    ThiefBoxes boxes;
    const size_t bar = text.find('|');
    // Without a '|' the position is npos and the whole text is the box part; "|102:3" has an empty
    // box part and yields a price with no cards.
    const std::string_view boxPart = text.substr(0, bar);
    if (!boxPart.empty())
        for (const std::string_view piece : GrammarText::Split(boxPart, ',')) {
            const Pair pair = SplitPair(piece);
            std::vector<BoxCard>& box = boxes.box1.size() < BoxSize ? boxes.box1 : boxes.box2;
            box.push_back({CommonUtil::ToInt32(pair.first), pair.second == "1"});
        }
    if (bar != std::string_view::npos) {
        const Pair price = SplitPair(text.substr(bar + 1));
        boxes.priceId = CommonUtil::ToInt32(price.first);
        boxes.priceCount = CommonUtil::ToInt32(price.second);
        boxes.hasPrice = true;
    }
    return boxes;
}

std::string NpcPayload::WriteStake(const std::vector<StakeCard>& cards) {
    std::string text;
    for (const StakeCard& card : cards) text += Entry(card.id, card.count) + "|";
    return text;
}

std::vector<NpcPayload::StakeCard> NpcPayload::ReadStake(std::string_view text) {
    std::vector<StakeCard> cards;
    for (const std::string_view piece : GrammarText::Split(text, '|')) {
        // Skips the empty piece that the closing '|' of WriteStake can leave, which would
        // otherwise become a card with id 0. Unlike the gang boss's offer, ids are not checked
        // against the rule engine here.
        if (piece.empty()) continue;
        const Pair pair = SplitPair(piece);
        cards.push_back({CommonUtil::ToInt32(pair.first), CommonUtil::ToInt32(pair.second)});
    }
    return cards;
}
