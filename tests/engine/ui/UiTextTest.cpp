/*
 * Checks the markup parser by itself and then the text widget built on it. The parser tests
 * compare lists of spans, while the widget tests measure lines and preferred sizes under a real
 * font size. Inline sprites are set on the Text class, not on one object, so a change reaches
 * texts that already exist.
 */
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using eng::Color;
using eng::RichSpan;
using eng::RichText;

// A sprite index of -1 marks a span of text; S builds the opposite, a span with an index and no
// text.
RichSpan T(const char* text, std::optional<Color> color = std::nullopt) { return {text, color, -1}; }
RichSpan S(int sprite) { return {"", std::nullopt, sprite}; }

TEST(RichText, ParseCases) {
    const Color red = Color::Red(), green{0x55 / 255.f, 0xCC / 255.f, 0x89 / 255.f, 1};
    struct Case {
        const char* markup;
        std::vector<RichSpan> expected;
    };
    // Parse is told there are 4 sprites, so 0 to 3 are valid and <sprite=4> stays text. Closing an
    // inner colour returns to the outer one: in the nested case c is red again.
    const Case cases[] = {
        {"plain 文字", {T("plain 文字")}},
        {"<color=red>-3</color>", {T("-3", red)}},
        {"温度额外<color=#55CC89>+2</color>。", {T("温度额外"), T("+2", green), T("。")}},
        {"<color=\"#55cc89\">x</color>", {T("x", green)}},
        {"<color=red>a<color=#55CC89>b</color>c</color>", {T("a", red), T("b", green), T("c", red)}},
        {"<sprite=1>+5    <sprite=0>-2", {S(1), T("+5    "), S(0), T("-2")}},
        // Shown as written:
        {"<b>粗</b>", {T("<b>粗</b>")}},
        {"<color=red>never closed", {T("<color=red>never closed")}},
        {"stray</color>", {T("stray</color>")}},
        {"<color=nocolour>x</color>", {T("<color=nocolour>x</color>")}},
        {"<sprite=4>", {T("<sprite=4>")}},
        {"<sprite=-1><sprite=x>", {T("<sprite=-1><sprite=x>")}},
        {"a < b <color=red>c</color>", {T("a < b "), T("c", red)}},
        {"unterminated <color=red", {T("unterminated <color=red")}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.markup, 4), c.expected) << c.markup;
}

TEST(RichText, ABadTagIsLoggedOnce) {
    eng::Log::Capture capture;
    RichText::Parse("<wobble>x", 0);
    RichText::Parse("<wobble>y", 0);
    // The texts differ but the tag is the same, so reports are remembered by tag, and that memory
    // outlasts a single Parse call.
    EXPECT_EQ(capture.Count("<wobble>"), 1);
}

class UiText : public uitest::UiTest {
protected:
    eng::Text* MakeText(const std::string& s, float width, bool wrap = true) {
        auto* text = Widget("text", 0, 0, width, 100)->AddComponent<eng::Text>();
        text->SetFontSize(30);
        text->SetWrap(wrap);
        text->SetText(s);
        return text;
    }
};

TEST_F(UiText, MarkupTakesNoRoomAndPreferredSizesFollowTheLines) {
    eng::Text* plain = MakeText("你好世界", 1000);
    eng::Text* marked = MakeText("<color=red>你好</color>世界", 1000);
    EXPECT_GT(plain->PreferredWidth(), 100);
    EXPECT_EQ(marked->PreferredSize(), plain->PreferredSize());
    eng::Text* twoLines = MakeText("你好世界\n你好世界", 1000);
    EXPECT_EQ(twoLines->PreferredWidth(), plain->PreferredWidth());
    EXPECT_GT(twoLines->PreferredHeight(), 1.8f * plain->PreferredHeight());
}

TEST_F(UiText, WrapsAtTheRectangleWidthWithSpritesCountedAsCharacters) {
    eng::Text::SetInlineSprites({SolidSprite(20, 20, 0xFF0000FF)});
    // 4.5 characters of width hold four whole ones. The sprite counts as one, making nine in all:
    // lines of 4, 4 and 1.
    eng::Text* text = MakeText("一二三四<sprite=0>五六七八", 4.5f * 30);
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"一二三四", "<sprite=0>五六七", "八"}));
    // The preferred width is that of the unwrapped text, nine characters, even while the text
    // wraps.
    EXPECT_EQ(text->PreferredWidth(), MakeText("一二三四五六七八九", 1000)->PreferredWidth());
    text->SetWrap(false);
    EXPECT_EQ(text->Lines().size(), 1u);
    // The set changes at run time: an index now out of range reads as text.
    eng::Text::SetInlineSprites({});
    // No new SetText is needed: the lines follow the current sprite set.
    EXPECT_EQ(text->Lines(), std::vector<std::string>{"一二三四<sprite=0>五六七八"});
    // Private-use characters in the text itself are not taken for sprites.
    text->SetText("\uE000\uE005x");
    EXPECT_EQ(text->Lines(), std::vector<std::string>{"\uFFFD\uFFFDx"});
}

}  // namespace
