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

TEST(EventDataTest, AnAbsentTitleIsTheDefault) {
    EXPECT_EQ(EventData::Make("x", std::nullopt).title, "事件");
    EXPECT_EQ(EventData::Make("x", "抢劫").title, "抢劫");
    EXPECT_EQ(EventData::Make("内容", std::nullopt).content, "内容");
}
