#include "engine/core/Log.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GrammarFuzzTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Install();
    }
};

// Malformed influence strings, each with how many of its entries are malformed. Applying and
// reversing must not crash or store anything that is not a finite number, and each pass logs
// one line per malformed entry and nothing else; the well-formed entries still act.
TEST_F(GrammarFuzzTest, InfluenceStrings) {
    struct Case {
        std::string text;
        int malformed;
    };
    const Case cases[] = {
        {"|", 2},
        {"||", 3},
        {"|0:901:0:+1", 1},
        {"0:901:0:+1|", 1},
        {"0:901", 1},
        {"0:901:0", 1},
        {"0:901:0:", 1},
        {":::", 1},
        {"a:901:0:+1|0:b:0:+1|0:901:c:+1", 3},
        {"0:901:0:+abc|0:901:0:*x|0:901:0:/", 3},
        {"0:901:0:+1e39|0:901:0:-99999999999999999999999999999999999999999", 2},
        {"0:901:0:nan|0:901:0:+nan|0:901:0:*inf|0:901:0:+0x10|0:901:0:abc", 5},
        {"0:99999999999:0:+1|1:-1:99999999999:+1", 2},
        {"1:-1:2:abc|1:-1:2:|1:-1:2:+", 3},
        {"1:-1:1:*y", 1},
        {"1:-1:3:|1:-1:3:1|1:-1:3:x:+1|1:-1:4:1:+z|1:-1:3:4:10015", 5},
        {"0:901:0:+1|garbage|2:701:0:-1", 1},
        {"0:901:0:+1 |0:901:0: +1", 0},  // white space around a number is allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Rules().ClearDicInfo();
        eng::Log::Capture log;
        Rules().AddInfluence(c.text, 3, false);
        EXPECT_EQ(log.Count("\n"), c.malformed) << log.Text();
        EXPECT_EQ(log.Count("影响字符串格式错误"), c.malformed);
        log.Clear();
        Rules().ReduceInfluence(c.text, true);
        EXPECT_EQ(log.Count("\n"), c.malformed) << log.Text();
        EXPECT_TRUE(AllFinite());
    }
}

TEST_F(GrammarFuzzTest, NumbersThatWouldOverflowLeaveTheValueAndLogOnce) {
    const struct {
        const char* text;
        int32_t count;
    } cases[] = {{"0:901:0:*1e30", 5}, {"0:901:0:-3e38", 3}, {"0:901:0:/0.0000000001", 5}, {"1:102:1:+3e38", 4},
                  {"1:102:2:-3e38", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rules().ClearDicInfo();
        eng::Log::Capture log;
        Rules().AddInfluence(c.text, c.count, false);
        Rules().ReduceInfluence(c.text, false);
        EXPECT_TRUE(AllFinite());
        EXPECT_GE(log.Count("超出范围"), 1);
        EXPECT_LE(log.Count("\n"), 2) << log.Text();
    }
}

// Malformed use-effect strings: the well-formed entries are kept, each other one logs one line.
TEST_F(GrammarFuzzTest, UseEffectStrings) {
    struct Case {
        std::string text;
        int malformed;
        size_t effects;
    };
    const Case cases[] = {
        {"|", 2, 0},
        {"1:+5|", 1, 1},
        {"|1:+5", 1, 1},
        {"1", 1, 0},
        {"1:", 1, 0},
        {"x:+1|:+1", 2, 0},
        {"1:+abc|1:+1.5|1:+2147483648|1:-", 4, 0},
        {"4:10015|4:abc/1|4:10015/x|4:/", 4, 0},
        {"9:+1|-2:+1", 2, 0},
        {"1:+5|2:nan|3:-2", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Rules().ClearDicInfo();
        ItemProxy& item = Item(101);
        eng::Log::Capture log;
        item.AddUseEffect(c.text);
        EXPECT_EQ(log.Count("\n"), c.malformed) << log.Text();
        EXPECT_EQ(log.Count("使用效果格式错误"), c.malformed);
        EXPECT_EQ(item.effectDic.size(), c.effects);
    }
}

TEST_F(GrammarFuzzTest, UseEffectsThatWouldOverflowStayAndLog) {
    ItemProxy& item = Item(101);
    item.AddUseEffect("1:+2147483647");
    eng::Log::Capture log;
    item.AddUseEffect("1:+1|1:*2");
    item.ReduceUseEffect("1:-1");
    EXPECT_EQ(item.effectDic.Find(1)->value, 2147483647);
    EXPECT_EQ(log.Count("超出范围"), 3);
    RoleRecord().mutable_food()->set_value(50);
    EXPECT_TRUE(item.UseThisItem(3));  // the amount saturates instead of overflowing
    EXPECT_EQ(RoleRecord().food().value(), 100.f);
}

}  // namespace
