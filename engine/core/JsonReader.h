#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Reads JSON that comes from outside the program's code: files in the data and asset
// folders, bundle entries, answers of services. Every such reader goes through here, so that
// no text can make anything recurse deeper than kMaxDepth (parsing, copying, writing back),
// and so that a refusal gives a short reason that never quotes the whole text.
class JsonReader {
public:
    // Arrays and objects nested inside each other; the shipped files nest a dozen at most.
    static constexpr int kMaxDepth = 64;

    // The value the text holds; nullopt, with the reason in `why` when given, when the text
    // nests deeper than kMaxDepth (checked before it is parsed) or is not JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* why = nullptr);
};

}  // namespace eng
