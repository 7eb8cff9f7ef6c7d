/*
 * Turns markup into spans in three steps. Tokenize splits the string into text, colour tags and
 * sprites; MatchColors marks the colour tags that have a partner; Parse then walks the tokens with
 * a stack of colours. A tag that cannot be used goes back into the text as written. Tokens hold
 * views into the markup, so it has to outlive them.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {

enum class TokenKind { Text, Open, Close, Sprite };

struct Token {
    TokenKind kind;
    std::string_view raw;
    Color color;
    int sprite = -1;
    bool matched = false;  // an Open or Close with its partner
};

// Reason and tag together form the key, kept for the life of the program, so a label parsed again
// and again logs once. The mutex guards that shared set.
void ReportOnce(std::string_view what, std::string_view tag) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(std::string(what) + std::string(tag)).second)
        Log::Warn("rich text: {} {} shown as text", what, tag);
}

std::optional<Color> ParseColorValue(std::string_view value) {
    // A lone quote is too short to be both ends, so it stays.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value);
    return Color::FromName(value);
}

std::optional<int> ParseIndex(std::string_view value) {
    int n = -1;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value has to be a number: "3x" stops early, one too large for int sets ec, and
    // "-1" is parsed but refused.
    if (ec != std::errc() || end != value.data() + value.size() || n < 0) return std::nullopt;
    return n;
}

// The tag in `raw` (angle brackets included), or a Text token when it is not one we know.
Token ReadTag(std::string_view raw, size_t spriteCount) {
    // raw holds at least its two brackets, so the length cannot wrap below 0.
    const std::string_view body = raw.substr(1, raw.size() - 2);
    if (body == "/color") return {TokenKind::Close, raw, {}};
    constexpr std::string_view kColor = "color=", kSprite = "sprite=";
    if (body.starts_with(kColor)) {
        if (auto color = ParseColorValue(body.substr(kColor.size()))) return {TokenKind::Open, raw, *color};
    } else if (body.starts_with(kSprite)) {
        if (auto index = ParseIndex(body.substr(kSprite.size()))) {
            if (static_cast<size_t>(*index) < spriteCount) return {TokenKind::Sprite, raw, {}, *index};
            ReportOnce("sprite index out of range:", raw);
            return {TokenKind::Text, raw, {}};
        }
    }
    // A colour that cannot be read and a sprite index that is not a number end here too.
    ReportOnce("unknown tag", raw);
    return {TokenKind::Text, raw, {}};
}

std::vector<Token> Tokenize(std::string_view markup, size_t spriteCount) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({TokenKind::Text, markup.substr(textStart, end - textStart), {}});
    };
    for (size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        const size_t close = markup.find('>', at);
        // No closing bracket follows, so no later opening one can be closed either.
        if (close == std::string_view::npos) break;
        const size_t nested = markup.find('<', at + 1);
        if (nested < close) continue;  // "a < b <tag>": the first '<' is plain text
        Token tag = ReadTag(markup.substr(at, close - at + 1), spriteCount);
        // textStart stays put, so the refused tag becomes part of the surrounding text token.
        if (tag.kind == TokenKind::Text) continue;
        flushText(at);
        tokens.push_back(tag);
        textStart = close + 1;
        at = close;
    }
    flushText(markup.size());
    return tokens;
}

// Pairs each </color> with the nearest unpaired opening before it.
void MatchColors(std::vector<Token>& tokens) {
    // The pointers stay valid because tokens is not resized here. With red opened, then blue, then
    // a single closing tag, the closing tag takes blue, and red stays unmatched and is shown as
    // text.
    std::vector<Token*> open;
    for (Token& t : tokens) {
        if (t.kind == TokenKind::Open) {
            open.push_back(&t);
        } else if (t.kind == TokenKind::Close && !open.empty()) {
            open.back()->matched = t.matched = true;
            open.pop_back();
        }
    }
    for (const Token& t : tokens)
        if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) && !t.matched)
            ReportOnce(t.kind == TokenKind::Open ? "unclosed tag" : "closing tag without opening", t.raw);
}

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view markup, size_t spriteCount) {
    std::vector<Token> tokens = Tokenize(markup, spriteCount);
    MatchColors(tokens);
    std::vector<RichSpan> spans;
    std::vector<Color> colors;
    auto appendText = [&](std::string_view text) {
        const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        // Neighbouring text of one colour is joined, so an unmatched tag reads as one span with
        // the text around it; a sprite breaks the run.
        if (!spans.empty() && spans.back().sprite < 0 && spans.back().color == color) {
            spans.back().text += text;
        } else {
            spans.push_back({std::string(text), color});
        }
    };
    for (const Token& t : tokens) {
        switch (t.kind) {
            case TokenKind::Text: appendText(t.raw); break;
            // A sprite carries no colour, even between colour tags.
            case TokenKind::Sprite: spans.push_back({{}, std::nullopt, t.sprite}); break;
            case TokenKind::Open:
                if (t.matched) colors.push_back(t.color);
                else appendText(t.raw);
                break;
            case TokenKind::Close:
                // A matched closing tag follows its own opening tag, so the stack is not empty
                // here.
                if (t.matched) colors.pop_back();
                else appendText(t.raw);
                break;
        }
    }
    return spans;
}

}  // namespace eng
