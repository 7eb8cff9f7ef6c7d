#include "engine/core/JsonReader.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

// Room for the parser's position and what it expected.
constexpr size_t kMaxReasonBytes = 200;

// True when the arrays and objects of the text nest deeper than `limit`. Brackets inside
// strings do not count; the text need not be valid JSON (the parser judges that).
bool NestsDeeper(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string* why) {
    if (NestsDeeper(text, kMaxDepth)) {
        if (why) *why = fmt::format("nested deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's message quotes the last token it read, which may be long.
        if (why) *why = Log::Excerpt(e.what(), kMaxReasonBytes);
        return std::nullopt;
    }
}

}  // namespace eng
