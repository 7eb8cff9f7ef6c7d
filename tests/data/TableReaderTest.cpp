/*
 * Feeds JSON text straight to TableReader and checks what becomes of a single cell, of a whole
 * table and of a row id. Bad input is answered by an empty optional and a log line, not by an
 * exception, so most checks pair a result with a captured log. ThiefProbaSetting merely serves as
 * the row type.
 */
#include "game/data/TableReader.h"

#include "engine/core/Log.h"
#include "game/data/setting/ThiefProbaSetting.h"

#include <gtest/gtest.h>

namespace {

TEST(TableReaderTest, ValuesAreTextsAndOtherValuesAreReadWithOneLogLine) {
    struct Case {
        const char* cell;
        std::optional<std::string> expected;
        int logLines;
    };
    const Case cases[] = {
        {R"("value":"20")", "20", 0},
        {R"("value":"")", "", 0},
        {R"("value":"粮票")", "粮票", 0},
        {R"("value":20)", "20", 1},
        {R"("value":-0.35)", "-0.35", 1},
        {R"("value":null)", std::nullopt, 1},
        {R"("value":true)", std::nullopt, 1},
        {R"("value":["20"])", std::nullopt, 1},
        {R"("other":"20")", std::nullopt, 0},  // a missing member is absent, silently
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        eng::Log::Capture log;
        // The cell is pasted behind a valid id, so a bad value can be seen to cost only its own
        // member and not the row.
        const auto rows = TableReader::ReadRows<ThiefProbaSetting>(std::string(R"([{"id":"1",)") + c.cell + "}]");
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front().value, c.expected);
        EXPECT_EQ(rows->front().id, "1");
        // The counted text names table, row and member; rows are numbered from 1 in the log.
        EXPECT_EQ(log.Count("配置表ThiefProbaSetting第1行value"), c.logLines);
    }
}

TEST(TableReaderTest, TextThatIsNoArrayOfRowsGivesNoTable) {
    // Well-formed brackets nested 100000 deep: a reader that recursed per level without a limit
    // could exhaust the stack.
    const std::string deep = R"([{"id":"1","value":)" + std::string(100000, '[') + std::string(100000, ']') + "}]";
    for (const std::string& text : {std::string(), std::string("{}"), std::string("[{\"id\":\"1\""), std::string("\"rows\""), deep}) {
        SCOPED_TRACE(text.substr(0, 30));
        eng::Log::Capture log;
        EXPECT_FALSE(TableReader::ReadRows<ThiefProbaSetting>(text));
        EXPECT_TRUE(log.Contains("ThiefProbaSetting"));
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
        // The log line must not quote the whole input, which is over 200000 characters long for
        // the nested text.
        EXPECT_LT(log.Text().size(), 400u);
    }
    eng::Log::Capture log;
    // An element that is no object is skipped and the rest of the table is kept. The log counts by
    // position in the array, so 7 is row 2, while the result holds just two rows.
    const auto rows = TableReader::ReadRows<ThiefProbaSetting>(R"([{"id":"1"}, 7, {"id":"2"}])");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_TRUE(log.Contains("第2行不是对象"));
}

// Surrounding white space and one sign are accepted, and the rest must be digits only. 2147483648
// is one above the largest value and gives no id instead of wrapping to a negative one.
TEST(TableReaderTest, RowIdsAre32BitDecimalIntegers) {
    struct Case {
        std::optional<std::string> text;
        std::optional<int32_t> id;
    };
    const Case cases[] = {
        {"7", 7}, {" 7 ", 7}, {"\t-12\n", -12}, {"+5", 5}, {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"x", std::nullopt},
        {"7.0", std::nullopt}, {"1 2", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt},
        {"+-5", std::nullopt}, {"+", std::nullopt}, {"0x10", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        EXPECT_EQ(TableReader::ParseId(c.text), c.id);
    }
}

}  // namespace
