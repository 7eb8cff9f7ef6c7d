#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/PlotData.h"
#include "game/story/SpokenLinePanel.h"

// The plot player: one story plot in which the role (slot 0) and the plot's character (slot 1)
// speak in turns, optionally ending in a two-way choice that the character answers. Opened on the
// main layer with [PlotData]; opening it while a plot plays closes that plot first, so requesters
// of several plots wait until the player has closed before opening the next.
//
// A tap (btn_next) finishes the line being typed, else shows the next; after the last line it
// closes the player, or shows the choice (and shows it again on later taps). A choice hides the
// next button and the close button, types the character's answer to it and then shows the close
// button, through which the player closes.
//
// Closing, in order: the view reset for the next plot; an only-once plot marked as played (a
// first-appearance plot, type "2", for the player across runs, any other for the run); the
// plot's tutorial step started; `confirm` after the first choice or `cancel` after the second;
// `callBack`; the plot off the run's queue of plots still to play.
//
// Sound forms of table faults: a malformed line is skipped (logged) and the plot goes on; a
// missing or malformed answer is logged and the close button shows at once; the character's slot
// is set from the plot's own character for the answer, never left as an earlier plot had it.
class PlotPanel : public SpokenLinePanel {
    ENG_COMPONENT(PlotPanel)
public:
    eng::Button* btn_next = nullptr;
    eng::Node* chooseContent = nullptr;
    eng::Button* btn_confirm = nullptr;
    eng::Button* btn_cancel = nullptr;
    eng::Text* txt_confirm = nullptr;
    eng::Text* txt_cancel = nullptr;
    PlotData curPlot;
    // 0 no choice made, 1 the first, 2 the second.
    int isConfirm = 0;

    // [PlotData]
    static eng::Args MakeArgs(PlotData plot);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The tap: finishes the typed line, shows the next, or ends the lines.
    void TryToCloseDialog();
    // After the last line: closes the player, or shows the choice.
    void EnTalk();
    // Types the character's answer to the choice (0 the first, 1 the second).
    void EndChoose(size_t answer);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    // The plot's character as a number.
    int32_t NpcId() const;
    // The bookkeeping and actions of the closed plot.
    static void FinishPlot(const PlotData& plot, int choice);

    // Whether the template shows the close button before an answer; the next plot starts so.
    bool closeShownAtStart_ = false;
};
