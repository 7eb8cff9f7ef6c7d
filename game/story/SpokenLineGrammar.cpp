/*
 * Turns the packed texts of story rows into lines, answers, choice labels and finished prose.
 * PlotLines and DialogueLines hand Lines a lambda that says what the fields of one line mean;
 * Lines runs it over the entries and logs what was refused, naming the row. The lambdas and
 * PlotAnswer share Fields, which settles the field count and words the failure. No state is kept
 * between calls, but ReplacePlaceholders reads DataManager::DymanicProxy at the moment it is
 * called.
 */
#include "game/story/SpokenLineGrammar.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"

namespace {

// The fields of one line, the last one holding the text; none when it has fewer than `count`.
std::optional<std::vector<std::string_view>> Fields(std::string_view line, size_t count, std::string& problem) {
    std::vector<std::string_view> fields = GrammarText::Split(line, ':');
    if (fields.size() < count) {
        problem = "少于" + std::to_string(count) + "段";
        return std::nullopt;
    }
    // Drops what a further ':' split off: "1:2:hi:there" asked for 3 fields gives "1", "2" and
    // "hi".
    fields.resize(count);
    return fields;
}

template <class Parse>
std::vector<DialogInfo> Lines(std::string_view content, std::string_view rowName, std::string_view rowId, Parse parse) {
    if (content.empty()) return {};
    std::vector<std::string> problems;
    std::vector<DialogInfo> lines = GrammarText::Entries<DialogInfo>(content, &problems, parse);
    for (const std::string& problem : problems) eng::Log::Error("{}{}的台词格式错误，已跳过：{}", rowName, rowId, problem);
    return lines;
}

// The search goes on behind the inserted value, so a value that held the placeholder itself could
// not loop for ever.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::vector<DialogInfo> SpokenLineGrammar::PlotLines(std::string_view content, int32_t npcId, std::string_view plotId) {
    return Lines(content, "剧情", plotId, [npcId](std::string_view line, std::string& problem) -> std::optional<DialogInfo> {
        const auto fields = Fields(line, 3, problem);
        if (!fields) return std::nullopt;
        const bool character = CommonUtil::ToInt32((*fields)[0]) == 1;
        return DialogInfo{character ? npcId : -1, character ? 1 : 0, CommonUtil::ToInt32((*fields)[1]), std::string((*fields)[2])};
    });
}

std::vector<DialogInfo> SpokenLineGrammar::DialogueLines(std::string_view content, std::string_view dialogueId) {
    return Lines(content, "对话", dialogueId, [](std::string_view line, std::string& problem) -> std::optional<DialogInfo> {
        const auto fields = Fields(line, 4, problem);
        if (!fields) return std::nullopt;
        return DialogInfo{CommonUtil::ToInt32((*fields)[0]), CommonUtil::ToInt32((*fields)[1]), CommonUtil::ToInt32((*fields)[2]),
                          std::string((*fields)[3])};
    });
}

std::optional<SpokenLineGrammar::Answer> SpokenLineGrammar::PlotAnswer(std::string_view endContent, size_t index,
                                                                       std::string_view plotId) {
    const std::vector<std::string_view> entries = GrammarText::Split(endContent, '|');
    // Stands for an index past the last entry; when the entry exists but is too short, Fields
    // overwrites it.
    std::string problem = "缺少第" + std::to_string(index + 1) + "个回答";
    if (index < entries.size()) {
        if (const auto fields = Fields(entries[index], 2, problem)) return Answer{CommonUtil::ToInt32((*fields)[0]), std::string((*fields)[1])};
        problem = GrammarText::Problem(entries[index], problem);
    }
    eng::Log::Error("剧情{}的回答格式错误：{}", plotId, problem);
    return std::nullopt;
}

std::pair<std::string, std::string> SpokenLineGrammar::ChoiceLabels(std::string_view choose) {
    const size_t bar = choose.find('|');
    // Without a '|' the whole text is the first label and the second is empty.
    if (bar == std::string_view::npos) return {std::string(choose), std::string()};
    return {std::string(choose.substr(0, bar)), std::string(choose.substr(bar + 1))};
}

std::string SpokenLineGrammar::ReplacePlaceholders(std::string text) {
    const DymanicProxy* rules = DataManager::DymanicProxy.get();
    // Without a rules proxy both placeholders become the text of 0 instead of staying in the line.
    const auto value = [rules](RoleHiddenValue key) {
        return CommonUtil::ToText(rules ? rules->ReturnRoleHiddenValueByType(key) : 0.f);
    };
    if (text.find("[day]") != std::string::npos) ReplaceAll(text, "[day]", value(RoleHiddenValue::MaxDay));
    if (text.find("[ssr]") != std::string::npos) ReplaceAll(text, "[ssr]", value(RoleHiddenValue::NeedSSRCount));
    return text;
}
