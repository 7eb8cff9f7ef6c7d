#include "game/framework/EventData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parsed(std::string_view effectDes) {
    EventData data;
    data.ParseEffectDes(effectDes);
    return Pairs(data.effectDic.begin(), data.effectDic.end());
}

}  // namespace

TEST(EventDataTest, EffectStringTable) {
    struct Case {
        const char* effectDes;
        Pairs expected;
        int skipped;  // entries logged as lacking ':'
    };
    const Case cases[] = {
        {"", {}, 0},
        {"a:1|b:2|a:3", {{"a", "3"}, {"b", "2"}}, 0},  // a repeated key keeps its first place
        {"xiaodi:5", {{"xiaodi", "5"}}, 0},
        {"a:1:9", {{"a", "1"}}, 0},                     // a second ':' ends the value
        {"a:", {{"a", ""}}, 0},
        {"a:1||b:2", {{"a", "1"}, {"b", "2"}}, 1},      // an empty entry between two bars
        {"money|a:1", {{"a", "1"}}, 1},
        {"a:1|", {{"a", "1"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effectDes);
        eng::Log::Capture log;
        EXPECT_EQ(Parsed(c.effectDes), c.expected);
        EXPECT_EQ(log.Count("缺少':'"), c.skipped);
    }
}

// A key that counts how often keys are compared, so the cost of filling a map shows.
struct CountedKey {
    int id;
    static inline int comparisons = 0;
    bool operator==(const CountedKey& other) const {
        ++comparisons;
        return id == other.id;
    }
};

template <>
struct std::hash<CountedKey> {
    size_t operator()(const CountedKey& key) const { return std::hash<int>()(key.id); }
};

TEST(EventDataTest, FillingTheEffectMapTakesTimeInProportionToItsEntries) {
    OrderedMap<CountedKey, int> map;
    constexpr int kKeys = 20000;
    CountedKey::comparisons = 0;
    for (int round = 0; round < 2; ++round)
        for (int id = 0; id < kKeys; ++id) map.Set({id}, round);
    EXPECT_EQ(map.size(), size_t{kKeys});
    EXPECT_EQ(*map.Find({kKeys - 1}), 1);
    EXPECT_EQ(map.begin()->first.id, 0);  // still in the order of first insertion
    EXPECT_LT(CountedKey::comparisons, 4 * kKeys);  // a few per lookup, not one per key held
}

TEST(EventDataTest, AnEntryWithoutAColonIsLoggedShortWhateverTheLengthOfTheText) {
    const std::string effectDes = std::string(100000, 'x') + "|a:1";
    eng::Log::Capture log;
    EXPECT_EQ(Parsed(effectDes), (Pairs{{"a", "1"}}));
    EXPECT_EQ(log.Count("缺少':'"), 1);
    EXPECT_LT(log.Text().size(), 400u);
}

TEST(EventDataTest, AnAbsentTitleIsTheDefault) {
    EXPECT_EQ(EventData::Make("x", std::nullopt).title, "事件");
    EXPECT_EQ(EventData::Make("x", "抢劫").title, "抢劫");
    EXPECT_EQ(EventData::Make("内容", std::nullopt).content, "内容");
}
