/*
 * Plays scripted conversations between figures of the yard. The template supplies object names,
 * Resolve turns them into figure pointers, IsAvailable tells whether the whole group can speak,
 * and StartTalk parses a script and lets the figures speak one after another. Resolve has to run
 * before StartTalk, because talker indexes point into the list it fills.
 */
#include "game/market/MarketTalkGroupCtl.h"

#include "engine/core/Node.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EnumTable.h"
#include "game/market/MarketNpcCtl.h"
#include "game/model/GrammarText.h"

void MarketTalkGroupCtl::TemplateProperties(eng::ComponentRegistry::Binder<MarketTalkGroupCtl>& binder) {
    binder.Property("group", [](MarketTalkGroupCtl& talk, const eng::TemplateValue& value) {
        const auto name = value.String();
        const auto group = name ? EnumFromName<MarketTalkGroup>(*name) : std::nullopt;
        if (group) talk.group = *group;
        return group.has_value();
    });
    binder.Property("talkList", [](MarketTalkGroupCtl& talk, const eng::TemplateValue& value) {
        if (!value.Json().is_array()) return false;
        talk.talkNames.clear();
        for (const auto& name : value.Json()) {
            if (!name.is_string()) return false;
            talk.talkNames.push_back(name.get<std::string>());
        }
        return true;
    });
}

// A name without a figure gets no slot, so later figures move down: with the second of three names
// missing, the third figure lands at index 1. resolvedAll_ keeps such a group unavailable, as its
// indexes no longer match the script. If two figures share a name, the last one is taken.
void MarketTalkGroupCtl::Resolve(const std::vector<MarketNpcCtl*>& figures) {
    talkList.clear();
    resolvedAll_ = true;
    for (const std::string& name : talkNames) {
        MarketNpcCtl* found = nullptr;
        for (MarketNpcCtl* figure : figures)
            if (figure->GetNode()->Name() == name) found = figure;
        if (found) talkList.push_back(found);
        else {
            resolvedAll_ = false;
            eng::Log::Error("市场对话组 {} 找不到人物 {}", EnumName(group), name);
        }
    }
}

bool MarketTalkGroupCtl::IsAvailable() const {
    if (!resolvedAll_) return false;
    for (const MarketNpcCtl* figure : talkList)
        if (!figure->GetNode()->ActiveInHierarchy()) return false;
    return true;
}

// For example, "0:Hello|1:Hi:x" yields talker 0 with "Hello" and talker 1 with "Hi".
void MarketTalkGroupCtl::AnalyzeDialogContent(const std::string& content) {
    for (const std::string_view entry : GrammarText::Split(content, '|')) {
        const std::vector<std::string_view> fields = GrammarText::Split(entry, ':');
        if (fields.size() < 2) {
            eng::Log::Warn("市场对话行缺少内容：{}", entry);
            continue;
        }
        DialogInfo line;
        line.talkerIndex = CommonUtil::ToInt32(fields[0]);
        line._dialogContent = std::string(fields[1]);
        talkDialogList.push_back(std::move(line));
    }
}

// The loop refers into talkDialogList across every co_await, so the list must not change until the
// conversation ends. The callback runs even if every line was skipped.
eng::Routine MarketTalkGroupCtl::StartTalk(std::string content, std::function<void()> callback) {
    talkDialogList.clear();
    AnalyzeDialogContent(content);
    for (const DialogInfo& line : talkDialogList) {
        const auto talker = static_cast<size_t>(line.talkerIndex);
        // The sign is tested on the original integer, since a negative index turns into a huge
        // size_t.
        if (line.talkerIndex < 0 || talker >= talkList.size()) {
            eng::Log::Error("市场对话组 {} 没有第 {} 个人物", EnumName(group), line.talkerIndex);
            continue;
        }
        co_await talkList[talker]->Talk(line._dialogContent);
    }
    if (callback) callback();
}
