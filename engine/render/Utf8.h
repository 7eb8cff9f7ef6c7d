#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// Walks UTF-8 text code point by code point. A malformed byte counts as one U+FFFD, so a
// walk always advances and never reads past the end.
class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // The code point starting at offset; advances offset past it (by at least one byte).
    static char32_t Next(std::string_view text, size_t& offset);
    static size_t CountCodePoints(std::string_view text);
};

}  // namespace eng
