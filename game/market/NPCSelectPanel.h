#pragma once
#include <functional>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelBase.h"
#include "game/story/DialogInfo.h"

class NpcProxy;

// The characters' menu, opened on the main layer by a tap on a character's figure in the yard
// with [NPCType] while the market's sub-screen lock is set. It types the character's greeting,
// shows the favour bar and offers a talk plot, the character's trade screen (the warden, the
// gambler and the thief only while their state is 0) and, when one is offered, the work event.
// Each button hands over and closes the menu; closing releases the lock (MarketPanelSelected
// [false]), so the screen handed to runs with the lock released. A trade screen that cannot open
// is logged by the opener and the menu still closes.
class NPCSelectPanel : public PanelBase {
    ENG_COMPONENT(NPCSelectPanel)
public:
    static constexpr int32_t OffersWork = 2;

    eng::Image* npcName = nullptr;
    eng::Animator* npcAnimator = nullptr;
    eng::Text* txt_content = nullptr;
    eng::Node* npcRectTransform = nullptr;
    eng::Image* likeContent = nullptr;
    eng::Node* obj_funButton = nullptr;
    eng::Button* btn_npcFun = nullptr;
    eng::Node* obj_workingButton = nullptr;
    eng::Button* btn_npcWork = nullptr;
    eng::Button* btn_talk = nullptr;
    eng::Node* buttonRectTransform = nullptr;

    NPCType type = NPCType::None;
    NpcProxy* npcProxy = nullptr;
    // The greeting being typed.
    DialogInfo dialogInfo;
    // Seconds per typed character and the pause after the line; template values.
    float speed = 0.05f;
    float waitSecond = 0.2f;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void OpenShot();
    // "expression:text": field 0 read leniently; a line without a text types nothing.
    bool AnalyzeDialogContent(const std::string& content);
    void ShowCurDialogByInfo(std::function<void()> callback);
    void ButtonContentActive();
    void Talk();
    void OpenFun();
    void NpcFunction();
    void OpenWork();
    // The trade screen of the character; nullptr for any other.
    static const char* TradeScreen(NPCType type);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine RollingText(std::function<void()> callback);
    void SetStatus(float status);
    void ShowLike();

    eng::RoutineHandle rolling_ = 0;
};
