/*
 * Expands placeholders by recursion: the public Fill starts the private one at depth 0, and each
 * value found is itself filled before it joins the output.
 */
#include "tools/artgen/Placeholders.h"

std::optional<std::string> Placeholders::Fill(const std::string& text, std::string* error) const {
    return Fill(text, error, 0);
}

std::optional<std::string> Placeholders::Fill(const std::string& text, std::string* error, int depth) const {
    // Stops a value that leads back to itself. If "a" holds "{{a}}", the texts at depths 0 to 7
    // are expanded and the placeholder met at depth 8 is reported as circular.
    constexpr int kMaxDepth = 8;
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        const size_t close = text.find("}}", open + 2);
        if (close == std::string::npos) {
            *error = "an unclosed \"{{\"";
            return std::nullopt;
        }
        const std::string name = text.substr(open + 2, close - open - 2);
        // The name must match exactly, spaces inside the braces included.
        const auto found = values_.find(name);
        if (found == values_.end() || depth >= kMaxDepth) {
            *error = (found == values_.end() ? "unknown placeholder " : "circular placeholder ") + name;
            return std::nullopt;
        }
        const auto value = Fill(found->second, error, depth + 1);
        if (!value) return std::nullopt;
        out += text.substr(at, open - at) + *value;
        at = close + 2;
    }
    return out + text.substr(at);
}
