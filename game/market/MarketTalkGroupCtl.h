#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/MarketTalkGroup.h"
#include "game/story/DialogInfo.h"

class MarketNpcCtl;

// A group of the yard's figures that plays one scripted conversation when the market's chatter
// picks it. The position of a figure in `talkList` is the talker index of the talk rows.
//
// Template: the component's "group" (MarketTalkGroup name) and "talkList" (the figures' object
// names, in order); the market resolves the names against its figures (`Resolve`). A name
// without a figure leaves the group unavailable.
class MarketTalkGroupCtl : public eng::Component {
    ENG_COMPONENT(MarketTalkGroupCtl)
public:
    MarketTalkGroupCtl() = default;
    // A clone resolves its figures in its own market.
    MarketTalkGroupCtl(const MarketTalkGroupCtl& other)
        : Component(other), group(other.group), talkNames(other.talkNames) {}

    MarketTalkGroup group = MarketTalkGroup::None;
    std::vector<std::string> talkNames;
    std::vector<MarketNpcCtl*> talkList;
    std::vector<DialogInfo> talkDialogList;

    static void TemplateProperties(eng::ComponentRegistry::Binder<MarketTalkGroupCtl>& binder);
    // talkList from the market's figures by object name.
    void Resolve(const std::vector<MarketNpcCtl*>& figures);

    // Every figure is active in the scene (true without figures).
    bool IsAvailable() const;
    // Each line typed by its figure in turn, then `callback`. A talker index outside the group
    // is a content fault: that line is skipped (logged).
    eng::Routine StartTalk(std::string content, std::function<void()> callback);
    // "talker:text|talker:text|..." appended to talkDialogList; fields after the second are
    // ignored, an entry without a text is skipped.
    void AnalyzeDialogContent(const std::string& content);

private:
    bool resolvedAll_ = true;
};
