#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Breaks UTF-8 text into lines no wider than a width, as Chinese text is set: a line may
// break between any two CJK characters, Latin words break at spaces (a word longer than a
// line is split), closing punctuation never starts a line and opening punctuation never
// ends one (a mark glued so may hang past the width). '\n' always breaks; lines carry no
// trailing spaces.
class LineBreaker {
public:
    using Measure = std::function<float(std::string_view)>;

    // Empty text gives no lines. A width of zero or less puts one character (with the
    // punctuation glued to it) on each line.
    static std::vector<std::string> Break(std::string_view utf8, float maxWidth, const Measure& measure);
};

}  // namespace eng
