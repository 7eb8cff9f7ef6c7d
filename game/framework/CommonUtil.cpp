/*
 * Turns configuration text and floats into numbers in two layers: the file-local parsers return an
 * empty optional for input they reject, and the public conversions turn that into 0 with one error
 * line. Both text parsers trim white space, take off one sign and work on the unsigned rest. The
 * float to int32 conversions round first and then share one range check. No state is kept between
 * calls.
 */
#include "game/framework/CommonUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace {

constexpr const char* kInt32Failed = "转为int32失败：";
constexpr const char* kFloatFailed = "转为float失败：";

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off one leading sign; true when it was '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// The sign is applied last because the negative side reaches one further: "-2147483648" converts,
// "2147483648" does not. A sign with no digits after it is refused.
std::optional<int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping here keeps the 64-bit value from overflowing on a long run of digits; exactly
        // 2^31 passes, for the signed check below to decide.
        if (magnitude > int64_t{1} << 31) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

// The number without its ',' group separators, which may only stand between digits of the
// integer part; nullopt when one stands elsewhere.
std::optional<std::string> WithoutGroupSeparators(std::string_view number) {
    std::string out;
    out.reserve(number.size());
    bool inIntegerPart = true;
    for (size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (c == ',') {
            // Group length is not checked: "1,234.5" gives "1234.5" and "12,3" gives "123", while
            // "1,,2" and "1.2,3" are refused.
            const bool betweenDigits = i > 0 && IsDigit(number[i - 1]) && i + 1 < number.size() && IsDigit(number[i + 1]);
            if (!inIntegerPart || !betweenDigits) return std::nullopt;
            continue;
        }
        if (!IsDigit(c)) inIntegerPart = false;
        out.push_back(c);
    }
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // Only digits and '.' may start the number: no second sign, no "nan" or "inf".
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
    const auto number = WithoutGroupSeparators(text);
    if (!number) return std::nullopt;
    double value = 0;
    const char* end = number->data() + number->size();
    const auto [ptr, ec] = std::from_chars(number->data(), end, value, std::chars_format::general);
    // A partial parse is a failure: "1.5x" and "1e" both stop before the end.
    if (ptr != end) return std::nullopt;
    // Out of a double's range either way, or beyond a float's: no infinity, no undefined cast.
    if (ec != std::errc{} || !std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(negative ? -value : value);
}

// The float as an int32 if it is a number within range (after rounding or truncation).
std::optional<int32_t> FloatToInt32(double whole) {
    // Compared as double, which holds both int32 limits exactly; as a float, 2147483647 would
    // become 2147483648 and let that value into the cast.
    if (!std::isfinite(whole) || whole < std::numeric_limits<int32_t>::min() ||
        whole > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(whole);
}

int32_t Int32OrLog(std::optional<int32_t> value, float input) {
    if (value) return *value;
    eng::Log::Error("{}{}", kInt32Failed, input);
    return 0;
}

}  // namespace

int32_t CommonUtil::ToInt32(Text text) {
    // White space alone does not count as empty here: it fails in the parser and is logged.
    if (text.Empty()) return 0;
    if (const auto value = ParseInt32(text.View())) return *value;
    eng::Log::Error("{}{}", kInt32Failed, text.View());
    return 0;
}

int32_t CommonUtil::ToInt32(float value) { return Int32OrLog(FloatToInt32(std::trunc(value)), value); }

int32_t CommonUtil::ToInt32KeepDecimal(float value) {
    // nearbyint follows the current rounding mode; halves go to the even number under the default
    // one.
    return Int32OrLog(FloatToInt32(std::nearbyint(static_cast<double>(value))), value);
}

float CommonUtil::ToFloat(Text text) {
    if (text.Empty()) return 0.f;
    if (const auto value = ParseFloat(text.View())) return *value;
    eng::Log::Error("{}{}", kFloatFailed, text.View());
    return 0.f;
}

// Nothing is trimmed, so " 1" gives false, as does absent text.
bool CommonUtil::ToBool(Text text) { return text.View() == "1"; }

float CommonUtil::CheckValue(float value) {
    // NaN fails both comparisons below and would otherwise be returned unchanged.
    if (std::isnan(value)) return 0.f;
    if (value >= 100.f) return 100.f;
    if (value <= 0.f) return 0.f;
    return value;
}

std::string CommonUtil::ToText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the start and the returned
    // end.
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return std::string(text, end);
}
