#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/EventData.h"
#include "game/framework/EventPopupQueue.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/PanelBase.h"

// The event popup: shows one event at a time and applies its effect string when it shows it.
// Events sent while it is open wait in its queue until the player reaches them with the next
// button; the last press closes it, redraws the role and bag on every listening screen and
// then runs the callback the event kept (only the underling's gift and the riot robbery keep
// one).
//
// Effect string keys (value "+N" shown for N > 0, a negative keeps its "-"):
//   getMoney food san temperture hp getFate fateInfo GetUpdateApkReward like  an amount line
//   cardInfo  a text line          status  a status given, the value block hidden
//   getItem switch getWorkingReward  an item list "id&count/id&count"
//   extraCard stole stolen robbery xiaodi  n cards drawn by the role   getHappyItem  three SR cards
// Unknown keys are ignored; a malformed item entry is skipped with one log line.
//
// Once the run ends while the popup is open (a change it applies empties a need, or anything
// else ends it), the rest of the event's keys and the events queued behind it are dropped, so
// nothing lands in the next run. Events sent after the end (the game-over screen's report) are
// shown.
class EventHappenPanel : public PanelBase, public EventPopupQueue {
    ENG_COMPONENT(EventHappenPanel)
public:
    static constexpr int ValueFontSize = 60;

    eng::Image* img_title1 = nullptr;
    eng::Image* img_title2 = nullptr;
    eng::Text* txt_content = nullptr;
    eng::Text* txt_result = nullptr;
    eng::Button* btn_next = nullptr;
    eng::Node* influenceContent = nullptr;
    eng::Node* addValue = nullptr;
    eng::Text* txt_influence = nullptr;
    eng::Node* loseItem = nullptr;
    eng::Node* itemContent = nullptr;

    std::vector<EventData> curEventDataList;
    // The shown event's position in the queue; -1 before the first.
    int index = -1;
    std::function<void()> callBack;
    // The last draws of the pickpocketing and of the theft, cleared at each event.
    OrderedMap<int32_t, int32_t> stoleDic, bestolenDic;

    // [EventData]
    static eng::Args MakeArgs(EventData data);
    // Empties the queue and puts the event first.
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The next event of the queue, or the close after the last.
    void Next();
    void AddNextEvent(EventData eventData) override;
    // Shows the event at `index` and applies its effects, then saves.
    void ShowEvent();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    using DrawMap = OrderedMap<int32_t, int32_t>;

    void ResetView();
    void ApplyEffect(const std::string& key, const std::string& value, const EventData& data);
    // The value line: the inline sprite and then the amount, "+" before a positive one.
    void ShowAmount(int sprite, const std::string& value);
    void ShowLine(const std::string& line);
    // The item area with its result word and one view per card.
    void ShowItems(const char* result, const std::vector<std::pair<int32_t, int32_t>>& items);
    // The cards a draw key chose: into or out of the bag, then shown.
    void ApplyDraw(std::string_view key, bool gained, const DrawMap& drawn);
    // True once, when the run is found ended since the popup opened: the events queued so far
    // behind the shown one go.
    bool StopAfterRunEnd();

    // The run had ended when the popup opened, or its end has been handled.
    bool runEndHandled = false;
};
