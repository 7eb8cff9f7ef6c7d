#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/story/DialogInfo.h"
#include "game/story/TalkerInfo.h"

// What the screens of spoken lines share (the plot player and the tutorial dialogue): per screen
// slot a figure with its animator, a name plate, a speech bubble and its text; the scene's lines
// and speakers; showing a line with the speaker's figure and name plate; typing it one code point
// every `speed` seconds; finishing it at once on a tap.
//
// A speaker's expression is its animator's "status": the line's emoji while the line is typed,
// -|emoji| once it is shown whole (a positive expression talks, then rests; 0 and negative stay).
//
// Template: per slot i, "talker_i" (the figure object), "figure_i" (its Image and Animator),
// "img_name_i" (the name plate), "talkContent_i" (the bubble's layout) and "txt_talk_i".
class SpokenLinePanel : public PanelBase {
public:
    static constexpr int SlotCount = 2;

    std::vector<eng::Node*> allTalkerObjList;
    std::vector<eng::Animator*> allTalkerAnimatorList;
    std::vector<eng::Image*> allTalkerNameList;
    std::vector<eng::Node*> allTalkerContentList;
    std::vector<eng::Text*> talkContentList;
    // Seconds per typed character.
    float speed = 0.05f;
    std::vector<DialogInfo> allDialogsList;
    std::vector<TalkerInfo> allTalkersList;
    // A line is being typed.
    bool isRolling = false;
    // The line on show; -1 before the first.
    int curDialogIndex = -1;

    // The expression a line rests with once it is shown whole.
    static float RestingStatus(int32_t emoji);

protected:
    // Takes a scene's lines: both lists emptied, the index back to -1, one speaker per new id in
    // order of first appearance. A line naming a slot the screen lacks is skipped (logged).
    void SetDialogs(std::vector<DialogInfo> lines, std::string_view sceneName);
    // The next step of the lines: a line being typed is finished at once, else the next line is
    // shown. False when the last line was on show and whole: the scene's lines are over.
    bool NextDialog();
    // The line at curDialogIndex: its slot's text emptied, both figures hidden, then the
    // speaker's figure and name plate shown in its slot and the line typed.
    void ShowDialog();
    // Shows the speaker of `npcId` in `slot`: its animator controller, its name plate at native
    // size, the figure object shown. A speaker without a character object is logged and shown
    // with whatever the slot holds.
    void ShowTalker(int slot, int32_t npcId);
    void HideTalkers();
    // Types `text` into the slot's bubble, one code point every `speed` seconds (rebuilding the
    // bubble after each): "status" is `typingStatus` meanwhile and `endStatus` at the end, then
    // `done` runs. Typing another text stops this one.
    void StartTyping(int slot, std::string text, float typingStatus, float endStatus, std::function<void()> done = {});
    void StopTyping();
    // Stops typing, empties the current line's text and hides every figure.
    void ClearDialogs();
    // The line on show, or nullptr before the first.
    const DialogInfo* CurrentDialog() const;
    void SetStatus(int slot, float status);

    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine Typewriter(int slot, std::string text, float endStatus, std::function<void()> done);
    // The line on show, whole, with its expression at rest.
    void FinishDialog();
    static TalkerInfo MakeTalker(int32_t id);

    eng::RoutineHandle typing_ = 0;
};
