#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Lenient conversion of configuration text and the small numeric helpers every part uses.
// Conversions never throw and never give NaN, infinity or an out-of-range value: empty
// text gives 0 silently, text that does not convert gives 0 and logs one error line.
// Parsing is locale-free ('.' is always the decimal point).
class CommonUtil {
public:
    // Configuration text as callers hold it: a row field (absent or text), a string or a literal.
    class Text {
    public:
        Text(std::string_view text) : text_(text) {}  // NOLINT: implicit on purpose
        Text(const char* text) : text_(text ? std::optional<std::string_view>(text) : std::nullopt) {}  // NOLINT
        Text(const std::string& text) : text_(text) {}  // NOLINT
        Text(const std::optional<std::string>& text)  // NOLINT
            : text_(text ? std::optional<std::string_view>(*text) : std::nullopt) {}
        bool Empty() const { return !text_ || text_->empty(); }
        std::string_view View() const { return text_.value_or(std::string_view{}); }

    private:
        std::optional<std::string_view> text_;
    };

    // A 32-bit signed integer: optional white space around, an optional sign, decimal digits.
    static int32_t ToInt32(Text text);
    // The enumerator's numeric value.
    template <typename E>
        requires std::is_enum_v<E>
    static int32_t ToInt32(E value) {
        return static_cast<int32_t>(value);
    }
    // Truncated toward zero (2.9 -> 2, -2.9 -> -2).
    static int32_t ToInt32(float value);
    // Rounded to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
    static int32_t ToInt32KeepDecimal(float value);
    // A decimal number: white space around, a sign, '.', an exponent and ',' group separators.
    static float ToFloat(Text text);
    // True only for exactly "1".
    static bool ToBool(Text text);
    // A need kept within 0..100.
    static float CheckValue(float value);
    // The shortest decimal text that reads back as the same float ("0.5", "12", "1e+20").
    static std::string ToText(float value);
};
