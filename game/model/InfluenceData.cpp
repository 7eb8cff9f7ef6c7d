/*
 * Turns influence text into typed entries in two stages: the entry is cut into three integers and
 * a value, then ReadValue reads the value in the form that class and property call for. An entry
 * that fails either stage is dropped with a reason, so code applying entries need not parse text
 * again.
 */
#include "game/model/InfluenceData.h"

#include "game/framework/InfluenceClass.h"
#include "game/framework/ItemInfluenceValue.h"
#include "game/model/GrammarText.h"

#include <array>

namespace {

bool ReadsOperation(const InfluenceData& entry) {
    const auto kind = static_cast<InfluenceClass>(entry.type);
    return kind == InfluenceClass::RoleHidden || kind == InfluenceClass::WorldHidden ||
           (kind == InfluenceClass::Item && entry.targetProp == static_cast<int32_t>(ItemInfluenceValue::DrawProba));
}

bool ReadsItemProperty(const InfluenceData& entry, ItemInfluenceValue property) {
    return static_cast<InfluenceClass>(entry.type) == InfluenceClass::Item && entry.targetProp == static_cast<int32_t>(property);
}

// The entry, or nullopt with the reason in `problem`.
std::optional<InfluenceData> ParseEntry(std::string_view text, std::string& problem) {
    if (text.empty()) {
        problem = "空条目";
        return std::nullopt;
    }
    std::array<std::string_view, 3> head;
    std::string_view rest = text;
    for (std::string_view& part : head) {
        // Only the first three colons separate: "0:901:0:5" gives 0, 901 and 0 with 5 left as the
        // value, and further colons stay in the value.
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            problem = "少于四段";
            return std::nullopt;
        }
        part = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    const auto type = OperationText::ReadInt32(head[0]), target = OperationText::ReadInt32(head[1]),
               property = OperationText::ReadInt32(head[2]);
    if (!type || !target || !property) {
        problem = "类别、目标或属性不是整数";
        return std::nullopt;
    }
    InfluenceData entry{*type, *target, *property, std::string(rest), {}, std::nullopt, {}};
    if (!entry.ReadValue(&problem)) return std::nullopt;
    return entry;
}

}  // namespace

bool InfluenceData::ReadValue(std::string* problem) {
    // This comes before the checks and for every class, so `number` is set even when the call then
    // returns false; filling the hidden values from their tables relies on that.
    number = OperationText::ReadFloat(value);
    if (ReadsOperation(*this)) {
        if (value.empty()) {
            if (problem) *problem = "缺少数值";
            return false;
        }
        auto parsed = OperationText::Parse(value, OperationText::Operands::Float, problem);
        if (!parsed) return false;
        operation = std::move(*parsed);
    } else if (ReadsItemProperty(*this, ItemInfluenceValue::ItemWorth)) {
        if (!number) {
            if (problem) *problem = "价值不是数字";
            return false;
        }
    } else if (ReadsItemProperty(*this, ItemInfluenceValue::UseEffect) || ReadsItemProperty(*this, ItemInfluenceValue::ExtraEffect)) {
        // One malformed piece rejects the whole entry, and only the first reason is passed on.
        std::vector<std::string> problems;
        useEffect = UseEffectEntry::Parse(value, &problems);
        if (!problems.empty()) {
            if (problem) *problem = "使用效果" + problems.front();
            return false;
        }
    }
    // Classes and properties without a form of their own succeed, with the value kept as text.
    return true;
}

std::vector<InfluenceData> InfluenceData::Parse(std::string_view text, std::vector<std::string>* problems) {
    return GrammarText::Entries<InfluenceData>(text, problems, ParseEntry);
}
