#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a configured value changes a number ("+5", "-2", "*1.5", "/2"). Each of the operators
// '+', '-', '*', '/' that occurs anywhere in the text takes effect, in that order, with the text
// trimmed of that operator at both ends as its operand; a text without operators changes nothing.
// Applying repeats the steps `count` times; reversing applies the inverse steps once ('+'
// subtracts, '-' adds, '*' divides, '/' multiplies): there is no record of what was applied.
//
// Float values (hidden values, draw weights) never become NaN or infinite: a step whose result
// would not be finite, or a division by 0, leaves the value as it was, and a text holding "*0" or
// "/0" is not reversed at all; each such case logs one line. Integer values (use effects) follow
// the card rules: integer division truncating toward zero, a divisor of 0 giving 0; a result
// beyond 32 bits leaves the value as it was, with one log line.
class OperationText {
public:
    enum class Operands { Float, Integer };
    struct Step {
        char op;
        double operand;  // a float or a 32-bit integer, held exactly
    };

    OperationText() = default;

    // The steps of `text`; nullopt with the reason in `problem` when an operand is no number
    // (or no whole number, for integer operands), or when the text has no operator and is no
    // number either.
    static std::optional<OperationText> Parse(std::string_view text, Operands operands, std::string* problem);

    const std::vector<Step>& Steps() const { return steps_; }
    bool Empty() const { return steps_.empty(); }

    void Apply(float& value, int32_t count) const;
    void Reverse(float& value) const;
    void Apply(int32_t& value) const;
    void Reverse(int32_t& value) const;

    // A whole decimal number within range: white space around, one optional sign, digits, an
    // optional fraction and exponent; no NaN, no infinity, nothing beyond a float.
    static std::optional<float> ReadFloat(std::string_view text);
    // A 32-bit integer: white space around, one optional sign, digits.
    static std::optional<int32_t> ReadInt32(std::string_view text);

private:
    void Run(int32_t& value, bool inverse) const;
    void Run(float& value, bool inverse, bool& dividedByZero, bool& overflowed) const;

    std::string text_;  // for the log lines
    std::vector<Step> steps_;
};
