#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The first characters of a rich text, as a typed reveal shows them. One character is one
// Unicode code point; an inline sprite (<sprite=N>) counts as one character; colour tags
// (<color=...>, </color>) count as none, are never cut, and those still open at the cut are
// closed so the shown part keeps its look.
class RichTextReveal {
public:
    explicit RichTextReveal(std::string text);

    const std::string& Text() const { return text_; }
    // Characters that a full reveal shows.
    size_t Length() const { return visible_; }
    // The text showing its first `count` characters (all of it when count >= Length()).
    std::string Prefix(size_t count) const;

private:
    enum class Kind { Visible, Open, Close };
    struct Unit {
        Kind kind;
        size_t begin, size;
        std::string tag;  // Open / Close: the tag's name
    };
    static bool ParseTag(std::string_view text, size_t at, Unit& unit);

    std::string text_;
    std::vector<Unit> units_;
    size_t visible_ = 0;
};

}  // namespace eng
