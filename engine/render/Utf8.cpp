/*
 * Decodes UTF-8 one code point at a time, giving kReplacement for malformed input.
 */
#include "engine/render/Utf8.h"

namespace eng {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// offset must be below text.size(). It moves on by at least one byte, which is what ends the loop
// in CountCodePoints.
char32_t Utf8::Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            // Only the lead is skipped, so C3 41 yields a replacement and then the letter A.
            ++offset;
            return kReplacement;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Moved before the range check, so the overlong C0 80 gives one replacement, not two.
    offset += length;
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (cp < kSmallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kReplacement;
    return cp;
}

size_t Utf8::CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
    return count;
}

}  // namespace eng
