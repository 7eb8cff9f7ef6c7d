/*
 * Checks where LineBreaker splits text, using a measure that makes each code point one unit wide,
 * so that widths can be read as character counts. A table of small named cases fixes single rules:
 * breaks between Chinese characters, words kept whole, punctuation that sticks to its neighbour,
 * spaces and newlines, odd widths and malformed bytes. A sweep then breaks one long sentence at
 * many widths and checks properties that must hold at each of them.
 */
#include "engine/render/LineBreaker.h"
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Lines = std::vector<std::string>;

// Every character is one unit wide, so widths below count characters.
float CountWidth(std::string_view text) { return static_cast<float>(eng::Utf8::CountCodePoints(text)); }

// Supplies the counting measure, so the cases only give text and width.
Lines Break(std::string_view text, float width) { return eng::LineBreaker::Break(text, width, CountWidth); }

struct Case {
    const char* name;
    const char* text;
    float width;
    Lines expected;
};

class LineBreakerCases : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakerCases, Breaks) {
    const Case& c = GetParam();
    EXPECT_EQ(Break(c.text, c.width), c.expected);
}

// With an infinite width only newlines can end a line.
constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

// In "寒风呼啸，囚犯" at width 4 the comma would open the second line, so 啸 moves down with it and the
// lines measure 3 and 4. Marks may push a line over its width: "点！」" measures 3 at width 2,
// because it cannot be split. Zero, negative and NaN widths still place one character on each
// line, so the breaker always advances. A case's name becomes part of the test's name, so it must
// be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreakerCases,
    ::testing::Values(
        Case{"EmptyTextHasNoLines", "", 10, {}},
        Case{"FitsOnOneLine", "监狱院子", 10, {"监狱院子"}},
        Case{"AnyWidth", "寒风呼啸的监狱院子里", kAnyWidth, {"寒风呼啸的监狱院子里"}},
        Case{"BetweenAnyTwoCjk", "寒风呼啸的监狱", 3, {"寒风呼", "啸的监", "狱"}},
        Case{"ExactWidthFits", "寒风呼啸", 4, {"寒风呼啸"}},
        Case{"ClosingPunctuationStaysWithPrevious", "寒风呼啸，囚犯", 4, {"寒风呼", "啸，囚犯"}},
        Case{"ClosingRunStaysTogether", "热汤！！好", 3, {"热", "汤！！", "好"}},
        Case{"ClosingQuoteAndFullStop", "他说「好」。走", 4, {"他说", "「好」。", "走"}},
        Case{"OpeningPunctuationNeverEndsALine", "他说《监狱》", 3, {"他说", "《监", "狱》"}},
        Case{"AsciiCommaAfterCjk", "你好,世界", 2, {"你", "好,", "世界"}},
        Case{"LatinBreaksAtSpaces", "hello big world", 9, {"hello big", "world"}},
        Case{"NoTrailingOrLeadingSpacesAtBreaks", "aaa   bbb", 5, {"aaa", "bbb"}},
        Case{"LongWordIsSplit", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        Case{"LongWordAfterShortOne", "ab cdefgh", 4, {"ab", "cdef", "gh"}},
        Case{"NumbersStayWhole", "价3.5元", 3, {"价", "3.5", "元"}},
        Case{"LatinAndCjkBreakBetween", "取得10个card", 5, {"取得10个", "card"}},
        Case{"NewlinesAlwaysBreak", "ab\n\ncd", 10, {"ab", "", "cd"}},
        Case{"TrailingNewlineMakesAnEmptyLine", "ab\n", 10, {"ab", ""}},
        Case{"CarriageReturnIsDropped", "ab\r\ncd", 10, {"ab", "cd"}},
        Case{"TrailingSpacesDropped", "ab   \ncd  ", 10, {"ab", "cd"}},
        Case{"OnlySpaces", "   ", 10, {""}},
        Case{"IndentOfFirstLineKept", "  ab cd", 5, {"  ab", "cd"}},
        Case{"ZeroWidthOneCharacterPerLine", "你好，ab", 0, {"你", "好，", "a", "b"}},
        Case{"NarrowLineLetsGluedMarksHang", "「快点！」", 2, {"「快", "点！」"}},
        Case{"NegativeWidthOneCharacterPerLine", "ab", -5, {"a", "b"}},
        Case{"NanWidthOneCharacterPerLine", "ab", std::numeric_limits<float>::quiet_NaN(), {"a", "b"}},
        Case{"MalformedBytesStillAdvance", "\xff\xfe", 0, {"\xff", "\xfe"}},
        Case{"TruncatedSequenceAtEnd", "a\xe5\xaf", 1, {"a", "\xe5", "\xaf"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Breaking a long sentence at every width loses no character and never starts a line with
// closing punctuation while a line can hold two characters.
TEST(LineBreaker, SentenceAtEveryWidthKeepsTextAndPunctuationRules) {
    // Contains no spaces or newlines, which are dropped at breaks; that is why the joined lines
    // can be compared with the whole sentence.
    const std::string sentence = "寒风呼啸的监狱院子里，囚犯们在排队领取热汤。看守喊道：「快点！」大家都不说话。";
    const std::u32string closing = U"，。！？、；：」』）》";
    for (int width = 2; width <= 40; ++width) {
        const Lines lines = Break(sentence, float(width));
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
            // At width 2, "点！」" comes out 3 wide, which is just the one unit allowed here.
            EXPECT_LE(CountWidth(line), float(width) + 1) << "a line may exceed only by one glued mark";
            size_t offset = 0;
            // Decodes the whole first code point, since the closing marks take several bytes in
            // UTF-8.
            const char32_t first = eng::Utf8::Next(line, offset);
            EXPECT_EQ(closing.find(first), std::u32string::npos) << "width " << width << ": " << line;
        }
        EXPECT_EQ(joined, sentence) << "width " << width;
    }
}

}  // namespace
