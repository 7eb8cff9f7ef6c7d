/*
 * Splits a rich text once into consecutive units, so that any prefix can then be rebuilt without
 * parsing again. The constructor walks the text, ParseTag recognises markup, and whatever it
 * rejects becomes a unit of one character. Prefix copies units until enough visible ones are out,
 * then closes the colours still open.
 */
#include "engine/motion/RichTextReveal.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Utf8.h"

namespace eng {

RichTextReveal::RichTextReveal(std::string text) : text_(std::move(text)) {
    size_t at = 0;
    while (at < text_.size()) {
        Unit unit{Kind::Visible, at, 0, {}};
        if (!ParseTag(text_, at, unit)) {
            size_t next = at;
            Utf8::Next(text_, next);
            unit.size = next - at;
        }
        if (unit.kind == Kind::Visible) ++visible_;
        at += unit.size;
        units_.push_back(std::move(unit));
    }
}

// "<color=...>", "</color>" and "<sprite=...>" (a visible character), the markup that text
// widgets read; anything else in angle brackets is plain text.
bool RichTextReveal::ParseTag(std::string_view text, size_t at, Unit& unit) {
    // Writes to the unit only once the whole tag has matched, so a rejected "<" keeps the
    // constructor's defaults.
    if (text[at] != '<') return false;
    size_t i = at + 1;
    const bool closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    const size_t nameBegin = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    if (i == nameBegin) return false;
    std::string name(text.substr(nameBegin, i - nameBegin));
    if (name != "color" && (closing || name != "sprite")) return false;
    // Stopping at a second "<" leaves an unfinished tag as plain text: in "<color=<sprite=1>" only
    // the sprite is markup.
    if (!closing && i < text.size() && text[i] == '=') {
        while (i < text.size() && text[i] != '>' && text[i] != '<') ++i;
    }
    if (i >= text.size() || text[i] != '>') return false;
    unit.size = i + 1 - at;
    if (closing) unit.kind = Kind::Close;
    else unit.kind = name == "sprite" ? Kind::Visible : Kind::Open;
    unit.tag = std::move(name);
    return true;
}

std::string RichTextReveal::Prefix(size_t count) const {
    if (count >= visible_) return text_;
    std::string shown;
    std::vector<std::string> open;
    size_t revealed = 0;
    for (const Unit& unit : units_) {
        // Stops before any tag after the last shown character: for "<color=red>ab</color>c",
        // Prefix(2) leaves the loop with the colour open and the closing loop adds "</color>".
        if (revealed == count) break;
        shown.append(text_, unit.begin, unit.size);
        if (unit.kind == Kind::Visible) {
            ++revealed;
        } else if (unit.kind == Kind::Open) {
            open.push_back(unit.tag);
        } else if (auto it = std::find(open.rbegin(), open.rend(), unit.tag); it != open.rend()) {
            // The base of the next reverse iterator is the forward iterator to the matched element
            // itself.
            open.erase(std::next(it).base(), open.end());
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) shown += "</" + *it + ">";
    return shown;
}

}  // namespace eng
