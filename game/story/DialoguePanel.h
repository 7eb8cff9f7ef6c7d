#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "game/data/setting/DialogueSetting.h"
#include "game/story/SpokenLinePanel.h"

// A tutorial dialogue: a scene of spoken lines without a choice, over the other screens on the
// hit layer. It is opened only through PanelManager::OpenDialogPanel, whose gate lets each
// dialogue start once by the player's dialogue progress. A tap finishes the typed line, else
// shows the next; after the last line it closes.
//
// Closing, in order: the dialogue finished for good (never shown again, across runs); the
// callback; the dialogue's tutorial step (guideCallbackId) started. Opening another dialogue
// while one plays closes (and so finishes) the first.
class DialoguePanel : public SpokenLinePanel {
    ENG_COMPONENT(DialoguePanel)
public:
    const DialogueSetting* dialogue = nullptr;
    eng::Button* btn_next = nullptr;
    std::function<void()> callback;

    // [DialogueSetting row, callback or nothing]
    static eng::Args MakeArgs(const DialogueSetting* row, std::function<void()> callback);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    // Stops typing, empties the line on show and hides every figure.
    void Clear() override;

    void TryToCloseDialog();

protected:
    void BindFields(TemplateBinder& binder) override;
};
