/*
 * Looks up response headers by name and builds responses that hold only an error.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>

namespace eng {

namespace {

// Ignores the locale, so bytes outside A to Z compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameNameIgnoringCase(key, name)) return value;
    return std::nullopt;
}

// With HttpError::None the result would not count as failed.
HttpResponse HttpResponse::Failure(HttpError error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

}  // namespace eng
