#include "engine/motion/RichTextReveal.h"

#include <gtest/gtest.h>

namespace {

struct RevealCase {
    const char* text;
    size_t count;
    const char* shown;
};

}  // namespace

TEST(RichTextReveal, ShowsWholeCodePointsAndKeepsTagsWhole) {
    const RevealCase cases[] = {
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"你好吗", 2, "你好"},
        {"<color=red>你好</color>吗", 1, "<color=red>你</color>"},
        {"<color=red>你好</color>吗", 2, "<color=red>你好</color>"},
        {"<color=red>你好</color>吗", 3, "<color=red>你好</color>吗"},
        {"<color=#FF0000>a<color=blue>bc</color></color>d", 2, "<color=#FF0000>a<color=blue>b</color></color>"},
        {"<b>x</b>", 2, "<b"},  // only the markup text widgets read is kept whole
        {"体力<sprite=1>+5", 2, "体力"},
        {"体力<sprite=1>+5", 3, "体力<sprite=1>"},
        {"a<b", 2, "a<"},         // a lone '<' is text
        {"1 < 2 > 0", 5, "1 < 2"},  // so is a '<' that does not open a tag
        {"<color=red>x", 1, "<color=red>x"},
        {"\xff\xfe" "ab", 2, "\xff\xfe"},  // malformed bytes count as one character each
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::RichTextReveal(c.text).Prefix(c.count), c.shown);
    }
}

TEST(RichTextReveal, CountsVisibleCharactersOnly) {
    EXPECT_EQ(eng::RichTextReveal("<color=green>+12</color>").Length(), 3u);
    EXPECT_EQ(eng::RichTextReveal("<sprite=0><sprite=4>钱").Length(), 3u);
    EXPECT_EQ(eng::RichTextReveal("").Length(), 0u);
}
