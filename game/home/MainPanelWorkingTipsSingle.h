#pragma once
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/NPCType.h"
#include "game/framework/SingleViewBase.h"

// The bubble of a character who offers a work event today: the character's work mark, a tap
// opens the event, and every 5 s the mark hops twice.
class MainPanelWorkingTipsSingle : public SingleViewBase {
    ENG_COMPONENT(MainPanelWorkingTipsSingle)
public:
    static constexpr float HopEvery = 5.f;
    static constexpr float HopHeight = 20.f;

    eng::Button* btn_openThisWorking = nullptr;
    eng::Image* img_npcWorkingIcon = nullptr;
    eng::Node* animationContent = nullptr;
    NPCType npc = NPCType::None;
    float curTime = 0;
    // The mark's local height at rest.
    float yPotion = 0;

    // [NPCType]
    static eng::Args MakeArgs(NPCType npc);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void UpdateTime();
    void Hop();
    // The character's work event, opened by the tap.
    void OpenThisWorking();

    eng::Sequence hop_;
};
