// The plot and dialogue texts read into spoken lines, malformed lines included.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/story/SpokenLineGrammar.h"

namespace {

using Lines = std::vector<DialogInfo>;

// Talker 1 becomes the id passed in, here 101, in slot 1; any other becomes -1 in slot 0. Only the
// ASCII ':' separates fields, so the full-width one stays in the text. In the last row "1:0", the
// piece without a colon and the empty piece after the final '|' make three skips, yet wholly empty
// content makes none.
TEST(SpokenLineGrammar, PlotLinesGiveTheSpeakerSlotExpressionAndTextOrAreSkipped) {
    struct Case {
        const char* content;
        Lines lines;
        int skipped;
    };
    const Case cases[] = {
        {"1:2:你好|0:-3:嗯", {{101, 1, 2, "你好"}, {-1, 0, -3, "嗯"}}, 0},
        {"7::我说", {{-1, 0, 0, "我说"}}, 0},             // any talker but 1 is the role; an empty expression is 0
        {"1:0:规则是：见好就收:多余", {{101, 1, 0, "规则是：见好就收"}}, 0},  // a further ':' and what follows go
        {"1:0:", {{101, 1, 0, ""}}, 0},
        {"", {}, 0},
        {"1:0|0:1:留下|只有一段|", {{-1, 0, 1, "留下"}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // A new capture for each case, so skips logged by earlier rows are not counted again.
        eng::Log::Capture log;
        EXPECT_EQ(SpokenLineGrammar::PlotLines(c.content, 101, "9"), c.lines);
        EXPECT_EQ(log.Count("剧情9的台词格式错误，已跳过"), c.skipped) << log.Text();
    }
}

TEST(SpokenLineGrammar, DialogueLinesNameTheirSpeakerAndSlot) {
    eng::Log::Capture log;
    // Dialogue lines carry the speaker's id themselves and need four fields; the last piece has
    // three and is dropped.
    EXPECT_EQ(SpokenLineGrammar::DialogueLines("102:1:0:醒醒|-1:0:3:好冷|-1:0:3", "10001"),
              (Lines{{102, 1, 0, "醒醒"}, {-1, 0, 3, "好冷"}}));
    EXPECT_EQ(log.Count("对话10001的台词格式错误，已跳过：“-1:0:3”"), 1) << log.Text();
}

TEST(SpokenLineGrammar, AnAnswerIsTheEntryOfTheChoiceOrNoneWithOneLogLine) {
    eng::Log::Capture log;
    // Choices count from 0.
    const auto first = SpokenLineGrammar::PlotAnswer("1:好啊|-2:随你", 0, "9");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->emoji, 1);
    EXPECT_EQ(first->text, "好啊");
    EXPECT_EQ(SpokenLineGrammar::PlotAnswer("1:好啊|-2:随你", 1, "9")->text, "随你");
    EXPECT_FALSE(SpokenLineGrammar::PlotAnswer("1:好啊", 1, "9"));
    EXPECT_FALSE(SpokenLineGrammar::PlotAnswer("1:好啊|随你", 1, "9"));
    // One line for the choice beyond the last entry and one for the entry without a ':'.
    EXPECT_EQ(log.Count("剧情9的回答格式错误"), 2) << log.Text();
    EXPECT_EQ(SpokenLineGrammar::ChoiceLabels("走|不走"), (std::pair<std::string, std::string>{"走", "不走"}));
    EXPECT_EQ(SpokenLineGrammar::ChoiceLabels("走"), (std::pair<std::string, std::string>{"走", ""}));
}

}  // namespace
