#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/story/DialogInfo.h"

// The texts of the plot and dialogue tables that become spoken lines.
//
// Lines are joined by '|'. A plot line is "talker:emoji:text": talker 1 is the plot's character
// (slot 1), any other talker the role (-1, slot 0). A dialogue line is "speaker:slot:emoji:text".
// The numbers convert leniently (empty gives 0). The text is the last field only: it can hold no
// ':', and a further ':' with what follows is dropped. A line with too few fields is skipped with
// one log line naming the row; the other lines stay. Empty content has no line.
class SpokenLineGrammar {
public:
    SpokenLineGrammar() = delete;

    struct Answer {
        int32_t emoji = 0;
        std::string text;
    };

    static std::vector<DialogInfo> PlotLines(std::string_view content, int32_t npcId, std::string_view plotId);
    static std::vector<DialogInfo> DialogueLines(std::string_view content, std::string_view dialogueId);
    // The character's answer "emoji:text" to choice `index` (0 the first, 1 the second) of a plot's
    // endContent; none, with one log line, when that entry is missing or lacks a field.
    static std::optional<Answer> PlotAnswer(std::string_view endContent, size_t index, std::string_view plotId);
    // The two labels of a plot's choice: the text before the first '|' and the text after it.
    static std::pair<std::string, std::string> ChoiceLabels(std::string_view choose);
    // "[day]" and "[ssr]" replaced by the role's last day (947) and SSR cards needed (949), each
    // in its shortest decimal form.
    static std::string ReplacePlaceholders(std::string text);
};
