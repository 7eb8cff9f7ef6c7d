/*
 * Turns a use-effect string into typed entries, keeping the good ones when others are malformed.
 * GrammarText walks the list and hands each piece to ParseEntry, which returns either a complete
 * entry or the reason for its refusal.
 */
#include "game/model/UseEffectEntry.h"

#include "game/model/GrammarText.h"

#include <optional>

namespace {

// The entry, or nullopt with the reason in `problem`.
std::optional<UseEffectEntry> ParseEntry(std::string_view text, std::string& problem) {
    if (text.empty()) {
        problem = "空条目";
        return std::nullopt;
    }
    // Only the first colon separates; later ones stay part of the value.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        problem = "缺少“:”";
        return std::nullopt;
    }
    const std::optional<int32_t> type = OperationText::ReadInt32(text.substr(0, colon));
    if (!type) {
        problem = "类型不是整数";
        return std::nullopt;
    }
    UseEffectEntry entry;
    entry.type = *type;
    entry.value = std::string(text.substr(colon + 1));
    if (UseEffectEntry::IsAmount(entry.type)) {
        if (entry.value.empty()) {
            problem = "缺少数值";
            return std::nullopt;
        }
        auto operation = OperationText::Parse(entry.value, OperationText::Operands::Integer, &problem);
        // The operation parser has already put its reason into problem.
        if (!operation) return std::nullopt;
        entry.operation = std::move(*operation);
        return entry;
    }
    if (entry.type != UseEffectEntry::kStatus) {
        problem = "类型不是-1到4";
        return std::nullopt;
    }
    // "4:12/3" gives status 12 and count 3.
    const size_t slash = entry.value.find('/');
    const auto status = OperationText::ReadInt32(std::string_view(entry.value).substr(0, slash));
    // Without a slash the position is npos, and npos + 1 wraps round to 0: the whole value would
    // then be read as the count as well, and "4:12" would pass as 12 of status 12.
    const auto count = slash == std::string::npos ? std::nullopt
                                                  : OperationText::ReadInt32(std::string_view(entry.value).substr(slash + 1));
    if (!status || !count) {
        problem = "状态不是“状态id/数量”";
        return std::nullopt;
    }
    entry.statusId = *status;
    entry.count = *count;
    return entry;
}

}  // namespace

std::vector<UseEffectEntry> UseEffectEntry::Parse(std::string_view text, std::vector<std::string>* problems) {
    return GrammarText::Entries<UseEffectEntry>(text, problems, ParseEntry);
}
