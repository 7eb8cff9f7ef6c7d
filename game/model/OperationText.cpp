/*
 * Parses short arithmetic texts into steps and runs them on a number, forwards or inverted. Parse
 * validates the operands once through ReadFloat or ReadInt32, so the Run methods work on checked
 * numbers. The public Apply and Reverse choose the direction and the float or integer rules; Run
 * skips a step whose result cannot be stored and carries on with the next. Error lines quote the
 * source text kept in text_.
 */
#include "game/model/OperationText.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The order of these characters is the order in which Parse records the steps and Run performs
// them, whatever their order in the text.
constexpr std::string_view kOperators = "+-*/";

// The text without every leading and trailing character of `chars`.
std::string_view Trim(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

// The unsigned part after at most one sign; nullopt when it cannot start a number.
std::optional<std::string_view> Unsigned(std::string_view text, bool& negative) {
    text = Trim(text, " \t\n\v\f\r");
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requiring a digit or '.' keeps out a second sign, as in "--5", and the words "inf" and
    // "nan", which std::from_chars would accept for a double.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;
    return text;
}

// The number the whole text spells, after white space and at most one sign.
template <class T, class... Format>
std::optional<T> ReadSigned(std::string_view text, Format... format) {
    bool negative = false;
    const std::optional<std::string_view> digits = Unsigned(text, negative);
    if (!digits) return std::nullopt;
    T value{};
    const char* end = digits->data() + digits->size();
    const auto [ptr, ec] = std::from_chars(digits->data(), end, value, format...);
    // from_chars stops at the first character it cannot use, so "5x" reads as 5 with ptr short of
    // the end and is refused here.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return negative ? -value : value;
}

bool FitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

float FloatStep(char op, float value, float operand) {
    switch (op) {
        case '+': return value + operand;
        case '-': return value - operand;
        case '*': return value * operand;
        default: return value / operand;
    }
}

// Cannot overflow as long as both inputs fit 32 bits, since even their product then fits 64. The
// test for a divisor of 0 avoids an undefined division; -7 / 2 gives -3.
int64_t IntegerStep(char op, int64_t value, int64_t operand) {
    switch (op) {
        case '+': return value + operand;
        case '-': return value - operand;
        case '*': return value * operand;
        default: return operand == 0 ? 0 : value / operand;
    }
}

char Inverse(char op) {
    switch (op) {
        case '+': return '-';
        case '-': return '+';
        case '*': return '/';
        default: return '*';
    }
}

}  // namespace

std::optional<float> OperationText::ReadFloat(std::string_view text) {
    const std::optional<double> value = ReadSigned<double>(text, std::chars_format::general);
    // The double is compared with the float range before the cast, because converting a value
    // beyond that range is undefined; "1e39" is refused here.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int32_t> OperationText::ReadInt32(std::string_view text) {
    const std::optional<int64_t> value = ReadSigned<int64_t>(text);
    if (!value || !FitsInt32(*value)) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<OperationText> OperationText::Parse(std::string_view text, Operands operands, std::string* problem) {
    OperationText parsed;
    parsed.text_ = std::string(text);
    for (const char op : kOperators) {
        if (text.find(op) == std::string_view::npos) continue;
        // "-2" becomes the operator '-' with operand 2, not -2. The rest of the text is kept, so
        // "+5*2" is refused: trimming '+' leaves "5*2", which is no number.
        const std::string_view operand = Trim(text, std::string_view(&op, 1));
        std::optional<double> number;
        if (operands == Operands::Float) {
            if (const auto value = ReadFloat(operand)) number = *value;
        } else if (const auto value = ReadInt32(operand)) {
            number = *value;
        }
        if (!number) {
            if (problem)
                *problem = (operands == Operands::Float ? "运算数不是数字：" : "运算数不是整数：") + std::string(operand);
            return std::nullopt;
        }
        parsed.steps_.push_back({op, *number});
    }
    // A text without operators changes nothing; one that is no number either is a slip.
    const bool isNumber = operands == Operands::Float ? ReadFloat(text).has_value() : ReadInt32(text).has_value();
    // "5" is accepted with no steps, while "abc" and an empty text are refused.
    if (parsed.steps_.empty() && !isNumber) {
        if (problem) *problem = "既没有运算符也不是数字";
        return std::nullopt;
    }
    return parsed;
}

// Integer steps that would leave 32 bits are left out.
void OperationText::Run(int32_t& value, bool inverse) const {
    // The range is tested after each step, so `result` is within 32 bits when the next step starts
    // and the final cast loses nothing. A refused step does not stop later ones: 2147483647 with
    // "+1" stays as it is.
    int64_t result = value;
    bool overflowed = false;
    for (const Step& step : steps_) {
        const char op = inverse ? Inverse(step.op) : step.op;
        const int64_t next = IntegerStep(op, result, static_cast<int64_t>(step.operand));
        if (FitsInt32(next)) result = next;
        else overflowed = true;
    }
    if (overflowed) eng::Log::Error("数值运算结果超出范围，数值不变：{}", text_);
    value = static_cast<int32_t>(result);
}

// Float steps that divide by 0 or give no finite result are left out.
void OperationText::Run(float& value, bool inverse, bool& dividedByZero, bool& overflowed) const {
    // The flags are set here but not cleared, so a caller can gather them over several runs and
    // log once.
    for (const Step& step : steps_) {
        const char op = inverse ? Inverse(step.op) : step.op;
        const float operand = static_cast<float>(step.operand);
        if (op == '/' && operand == 0.f) {
            dividedByZero = true;
            continue;
        }
        const float next = FloatStep(op, value, operand);
        if (std::isfinite(next)) value = next;
        else overflowed = true;
    }
}

void OperationText::Apply(float& value, int32_t count) const {
    bool dividedByZero = false, overflowed = false;
    // "*1.5" with count 2 takes 10 to 15 and then to 22.5. A count of 0 or less runs nothing.
    for (int32_t i = 0; i < count; ++i) Run(value, false, dividedByZero, overflowed);
    if (dividedByZero) eng::Log::Error("数值运算除以0，数值不变：{}", text_);
    if (overflowed) eng::Log::Error("数值运算结果超出范围，数值不变：{}", text_);
}

void OperationText::Reverse(float& value) const {
    // Checked before any step runs, so the value stays whole: undoing "*0" would divide by 0, and
    // undoing "/0" would multiply by 0 and wipe out a value that Apply had left alone.
    for (const Step& step : steps_)
        if ((step.op == '*' || step.op == '/') && step.operand == 0) {
            eng::Log::Error("数值运算含有*0或/0，无法撤销：{}", text_);
            return;
        }
    // dividedByZero cannot be set in this run, since factors and divisors of 0 were turned away
    // above, so it is not reported.
    bool dividedByZero = false, overflowed = false;
    Run(value, true, dividedByZero, overflowed);
    if (overflowed) eng::Log::Error("数值运算结果超出范围，数值不变：{}", text_);
}

void OperationText::Apply(int32_t& value) const { Run(value, false); }

// Truncation is not undone: "/2" takes 7 to 3, and reversing gives 6.
void OperationText::Reverse(int32_t& value) const { Run(value, true); }
