#include "engine/render/LineBreaker.h"

#include "engine/render/Utf8.h"

namespace eng {
namespace {

constexpr std::u32string_view kClosing = U"，。！？、；：」』）》】〕〉”’…—,.!?;:)]}%";
constexpr std::u32string_view kOpening = U"「『（《【〔〈“‘([{";

bool IsClosing(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool IsOpening(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r'; }

// Characters set one by one, with a break possible on either side of each. Other characters
// (Latin letters, digits, ASCII punctuation) join into words that break only at spaces.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)      // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // hangul
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF) // supplementary ideographs
           || (c >= 0x80 && (IsClosing(c) || IsOpening(c)));  // “”…— and the like
}

// A run of text the breaker never splits (unless it alone is wider than a line).
struct Segment {
    size_t begin, end;
};

// Splits one paragraph (no '\n') into segments; spaces between them are dropped.
std::vector<Segment> Segments(std::string_view text) {
    std::vector<Segment> segments;
    enum class Prev { Space, Wide, Word } prev = Prev::Space;
    bool glueNext = false;  // the last character was opening punctuation
    for (size_t offset = 0; offset < text.size();) {
        const size_t begin = offset;
        const char32_t c = Utf8::Next(text, offset);
        if (IsSpace(c)) {
            prev = Prev::Space;
            glueNext = false;
            continue;
        }
        const bool wide = IsWide(c);
        const bool glued = prev != Prev::Space &&
                           (glueNext || (prev == Prev::Word && !wide) || IsClosing(c));
        if (glued) {
            segments.back().end = offset;
        } else {
            segments.push_back({begin, offset});
        }
        prev = wide ? Prev::Wide : Prev::Word;
        glueNext = IsOpening(c);
    }
    return segments;
}

class ParagraphBreaker {
public:
    ParagraphBreaker(std::string_view text, float maxWidth, const LineBreaker::Measure& measure,
                     std::vector<std::string>& lines)
        : text_(text), maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void Run() {
        for (const Segment& segment : Segments(text_)) Place(segment);
        lines_.emplace_back(text_.substr(lineStart_, lineEnd_ - lineStart_));
    }

private:
    bool Fits(size_t begin, size_t end) const { return measure_(text_.substr(begin, end - begin)) <= maxWidth_; }

    void Place(const Segment& segment) {
        if (hasContent_ && Fits(lineStart_, segment.end)) {
            lineEnd_ = segment.end;
            return;
        }
        if (hasContent_) Emit();
        // Leading spaces of the paragraph's first line stay as its indent.
        if (!atParagraphStart_ || !Fits(0, segment.end)) lineStart_ = segment.begin;
        atParagraphStart_ = false;
        SplitIntoLines(segment.end);
    }

    // Starts a line at lineStart_ holding text up to end, emitting full lines while it is too
    // wide. A line always takes at least one piece, so a glued mark may hang past the width.
    void SplitIntoLines(size_t end) {
        while (!Fits(lineStart_, end)) {
            size_t cut = NextCut(lineStart_, end);
            if (cut >= end) break;
            for (size_t next = NextCut(cut, end); next < end && Fits(lineStart_, next); next = NextCut(next, end)) {
                cut = next;
            }
            lineEnd_ = cut;
            Emit();
            lineStart_ = cut;
        }
        lineEnd_ = end;
        hasContent_ = true;
    }

    // The first place after from (and up to end) where a word may be split: not before
    // closing punctuation, not after opening punctuation.
    size_t NextCut(size_t from, size_t end) const {
        size_t offset = from;
        char32_t previous = Utf8::Next(text_, offset);
        while (offset < end) {
            size_t after = offset;
            const char32_t c = Utf8::Next(text_, after);
            if (!IsClosing(c) && !IsOpening(previous)) return offset;
            previous = c;
            offset = after;
        }
        return end;
    }

    void Emit() {
        lines_.emplace_back(text_.substr(lineStart_, lineEnd_ - lineStart_));
        hasContent_ = false;
    }

    std::string_view text_;
    float maxWidth_;
    const LineBreaker::Measure& measure_;
    std::vector<std::string>& lines_;
    size_t lineStart_ = 0;
    size_t lineEnd_ = 0;
    bool hasContent_ = false;
    bool atParagraphStart_ = true;
};

}  // namespace

std::vector<std::string> LineBreaker::Break(std::string_view utf8, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t newline = utf8.find('\n', start);
        ParagraphBreaker(utf8.substr(start, newline - start), maxWidth, measure, lines).Run();
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace eng
