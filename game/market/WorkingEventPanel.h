#pragma once
#include <cstdint>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

class NpcProxy;
struct WorkingEventSetting;

// A character's work event, opened on the main layer with [WorkingEventSetting] by the
// characters' menu, the home screen's work notice and a developer control. The character asks
// a favour and offers two options, each with its costs and the kinds of reward it pays (the
// amounts stay hidden). An option the role cannot pay shows its lock and the reasons; the lock
// covers the option's button, and choosing a locked option anyway is refused. Choosing an open
// option pays its costs, gives its rewards, shows them in the event popup with the option's
// outcome, uses the event up (the character's offer goes back to 0) and closes. The close
// button leaves the offer for the rest of the day.
class WorkingEventPanel : public PanelBase {
    ENG_COMPONENT(WorkingEventPanel)
public:
    eng::Button* btn_gameDesInfo = nullptr;
    eng::Image* npcName = nullptr;
    eng::Animator* npcAnimator = nullptr;
    eng::Image* likeContent = nullptr;
    eng::Node* dialogueRect = nullptr;
    eng::Text* txt_dialogue = nullptr;
    eng::Text* txt_eventInfo = nullptr;
    eng::Button* btn_option1 = nullptr;
    eng::Button* btn_option2 = nullptr;
    eng::Text* txt_option1 = nullptr;
    eng::Text* txt_option2 = nullptr;
    eng::Text* txt_need1 = nullptr;
    eng::Text* txt_need2 = nullptr;
    eng::Text* txt_reward1 = nullptr;
    eng::Text* txt_reward2 = nullptr;
    eng::Node* obj_lock1 = nullptr;
    eng::Node* obj_lock2 = nullptr;
    eng::Text* txt_lock1 = nullptr;
    eng::Text* txt_lock2 = nullptr;

    const WorkingEventSetting* config = nullptr;
    NpcProxy* npcProxy = nullptr;

    // [WorkingEventSetting]
    static eng::Args MakeArgs(const WorkingEventSetting* row);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

    void Initial();
    // Option 1 or 2.
    void ChooseOption(int32_t option);
    // Draws and adds the cards of one reward entry; its popup entries.
    static std::string GetCard(const std::string& cardType, int32_t cardCount);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowOption(int32_t option, eng::Text* need, eng::Text* reward, eng::Node* lock, eng::Text* reasons);
};
