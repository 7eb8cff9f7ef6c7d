/*
 * Checks the conversions that turn table text and floats into numbers and flags, and the clamp for
 * need values. Most tests walk a table of inputs and compare the result with a captured log,
 * because bad input gives zero plus a message instead of an exception. A fresh capture for each
 * case keeps one case's message from satisfying the next.
 */
#include "game/framework/CommonUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/NPCType.h"

namespace {

struct IntCase {
    const char* text;
    int32_t expected;
    bool logs;
};

struct FloatCase {
    const char* text;
    float expected;
    bool logs;
};

constexpr const char* kIntError = "转为int32失败：";
constexpr const char* kFloatError = "转为float失败：";

}  // namespace

TEST(CommonUtil, ToInt32Table) {
    // Spaces around a number are dropped, but text of spaces alone is an error, while empty text
    // is a silent 0. Values outside the int32 range become 0, not the nearest limit: 2147483648 is
    // one too many.
    const IntCase cases[] = {
        {"12", 12, false},          {" -7 ", -7, false},        {"+5", 5, false},
        {"\t42\n", 42, false},      {"", 0, false},             {"2147483647", 2147483647, false},
        {"-2147483648", std::numeric_limits<int32_t>::min(), false},
        {"2147483648", 0, true},    {"-2147483649", 0, true},   {"99999999999999999999", 0, true},
        {"12.0", 0, true},          {"1,000", 0, true},         {"abc", 0, true},
        {"+-5", 0, true},           {"-", 0, true},             {"1 2", 0, true},
        {"   ", 0, true},           {"0x10", 0, true},
    };
    for (const auto& c : cases) {
        eng::Log::Capture log;
        EXPECT_EQ(CommonUtil::ToInt32(c.text), c.expected) << c.text;
        // The message ends with the text as it was passed in, spaces included.
        EXPECT_EQ(log.Contains(std::string(kIntError) + c.text), c.logs) << c.text << " logged: " << log.Text();
        if (!c.logs) {
            EXPECT_TRUE(log.Text().empty()) << c.text;
        }
    }
}

TEST(CommonUtil, ToInt32OfAbsentFieldIsSilentZero) {
    eng::Log::Capture log;
    // An absent field behaves like empty text: zero or false, with nothing logged.
    EXPECT_EQ(CommonUtil::ToInt32(std::optional<std::string>{}), 0);
    EXPECT_EQ(CommonUtil::ToInt32(std::optional<std::string>{"31"}), 31);
    EXPECT_EQ(CommonUtil::ToFloat(std::optional<std::string>{}), 0.f);
    EXPECT_FALSE(CommonUtil::ToBool(std::optional<std::string>{}));
    EXPECT_TRUE(log.Text().empty());
}

TEST(CommonUtil, ToFloatTable) {
    // Commas are dropped as group marks without checking group size, so "1,5" reads as 15. A comma
    // at the start, at the end or after the decimal point is an error. Finite text too large for a
    // float, such as 1e39, gives 0 and never infinity.
    const FloatCase cases[] = {
        {"0.35", 0.35f, false},   {" -1.5 ", -1.5f, false}, {"+2", 2.f, false},    {"1e3", 1000.f, false},
        {"2.5E-1", 0.25f, false}, {".5", 0.5f, false},      {"5.", 5.f, false},    {"1,000.5", 1000.5f, false},
        {"12,345,678", 12345678.f, false},                   {"", 0.f, false},
        {"abc", 0.f, true},       {"NaN", 0.f, true},       {"nan", 0.f, true},    {"inf", 0.f, true},
        {"-Infinity", 0.f, true}, {"1e39", 0.f, true},      {"-3.5e38", 0.f, true}, {"1e400", 0.f, true},
        {"1,5", 15.f, false},     {",5", 0.f, true},        {"1.000,5", 0.f, true}, {"1,", 0.f, true},
        {"0x1p3", 0.f, true},     {"1e", 0.f, true},        {"--1", 0.f, true},    {"1 .5", 0.f, true},
    };
    for (const auto& c : cases) {
        eng::Log::Capture log;
        const float value = CommonUtil::ToFloat(c.text);
        EXPECT_TRUE(std::isfinite(value)) << c.text;
        EXPECT_FLOAT_EQ(value, c.expected) << c.text;
        EXPECT_EQ(log.Contains(std::string(kFloatError) + c.text), c.logs) << c.text << " logged: " << log.Text();
    }
}

TEST(CommonUtil, ToFloatIgnoresTheProcessLocale) {
    // Locales whose decimal point is ',' (the C++ one always, the C one where installed)
    // must not change how table text reads.
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
    };
    // The locale object owns the new facet and deletes it. A locale built this way has no name, so
    // setting it as global leaves the C locale alone; that one is changed separately below.
    const std::locale previousGlobal = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    EXPECT_FLOAT_EQ(CommonUtil::ToFloat("0.35"), 0.35f);
    EXPECT_FLOAT_EQ(CommonUtil::ToFloat("1,000.5"), 1000.5f);
    // In the new locale '.' separates thousands, which would make this 1000; it must remain an
    // error.
    EXPECT_EQ(CommonUtil::ToInt32("1.000"), 0);
    // The checks above are non-fatal, so even after a failure both locales are restored for the
    // tests that follow.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previousGlobal);
}

TEST(CommonUtil, FloatToIntConversions) {
    struct Case {
        float value;
        int32_t truncated;
        int32_t rounded;
    };
    // Truncation goes towards zero, so -2.9 gives -2. Rounding sends halves to the even neighbour:
    // 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    const Case cases[] = {
        {2.9f, 2, 3}, {-2.9f, -2, -3}, {0.5f, 0, 0}, {1.5f, 1, 2}, {2.5f, 2, 2}, {3.5f, 3, 4}, {-2.5f, -2, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtil::ToInt32(c.value), c.truncated) << c.value;
        EXPECT_EQ(CommonUtil::ToInt32KeepDecimal(c.value), c.rounded) << c.value;
    }
}

TEST(CommonUtil, FloatToIntOutOfRangeLogsAndGivesZero) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 3e9f, -3e9f};
    // Casting such a value to int32_t is undefined in C++, so the range must be tested before the
    // cast. 3e9 is above 2147483647.
    for (float value : bad) {
        eng::Log::Capture log;
        EXPECT_EQ(CommonUtil::ToInt32(value), 0) << value;
        EXPECT_EQ(CommonUtil::ToInt32KeepDecimal(value), 0) << value;
        // One message from each of the two conversions.
        EXPECT_EQ(log.Count(kIntError), 2) << value;
    }
}

TEST(CommonUtil, ToInt32OfEnumIsItsValue) {
    EXPECT_EQ(CommonUtil::ToInt32(NPCType::Role), -1);
    EXPECT_EQ(CommonUtil::ToInt32(NPCType::Thief), 105);
    EXPECT_EQ(CommonUtil::ToInt32(ItemUseEffectType::MNY), -1);
}

TEST(CommonUtil, ToBoolIsTrueOnlyForExactlyOne) {
    EXPECT_TRUE(CommonUtil::ToBool("1"));
    // The text must match exactly: unlike ToInt32, nothing is trimmed and "01" is not read as a
    // number.
    for (const char* text : {"0", "", "True", "true", " 1", "1 ", "01", "2"}) EXPECT_FALSE(CommonUtil::ToBool(text)) << text;
}

TEST(CommonUtil, CheckValueClampsNeeds) {
    // The range is 0 to 100. NaN needs care because every ordered comparison with it is false, so
    // a plain min/max clamp could let it through.
    const std::pair<float, float> cases[] = {{100.f, 100.f}, {250.f, 100.f}, {-3.f, 0.f}, {0.f, 0.f}, {42.5f, 42.5f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(CommonUtil::CheckValue(value), expected) << value;
}
