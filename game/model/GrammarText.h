#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the readers of the rule tables' texts.
class GrammarText {
public:
    GrammarText() = delete;

    // Every piece between separators, empty pieces included ("a||b|" gives a, "", b, "").
    static std::vector<std::string_view> Split(std::string_view text, char separator) {
        std::vector<std::string_view> pieces;
        for (size_t start = 0;;) {
            const size_t at = text.find(separator, start);
            pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) return pieces;
            start = at + 1;
        }
    }

    // The entries of a '|'-joined text that `parse` reads (an optional entry, with the reason in
    // its second argument when it gives none), in order; each other entry is described in
    // `problems`, one text each.
    template <class Entry, class ParseEntry>
    static std::vector<Entry> Entries(std::string_view text, std::vector<std::string>* problems, ParseEntry parse) {
        std::vector<Entry> entries;
        for (const std::string_view piece : Split(text, '|')) {
            std::string problem;
            if (std::optional<Entry> entry = parse(piece, problem)) entries.push_back(std::move(*entry));
            else if (problems) problems->push_back(Problem(piece, problem));
        }
        return entries;
    }

    // How a malformed entry is described: the entry in quotes and the reason.
    static std::string Problem(std::string_view entry, std::string_view reason) {
        return "“" + std::string(entry) + "”" + std::string(reason);
    }
};
