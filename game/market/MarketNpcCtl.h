#pragma once
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/EventCenter.h"
#include "game/framework/NPCType.h"
#include "game/framework/PasserType.h"

// One figure of the market yard: a trading character (`npcType` 101 to 105) or a passer-by
// (`npcType` None, `passType` its kind). Every time its object becomes active it shows itself,
// wires its tap (a character's tap opens the characters' menu through the market's sub-screen
// lock; a passer-by has no tap area), listens to WorldDataChange and shows or hides itself by
// the day's presence (the gambler hidden once released), with the work marker while the
// character offers a work event. `Talk` types one line in its bubble while the body bobs.
// `Initial` undoes the wiring when the market closes.
//
// Template: the component's "npcType" (number) and "passType" (PasserType name); children
// "btn_click", "bodyRectContent" (optional), "dialougeContent" with "dialougeRect" and
// "txt_dialouge", "workingContent" (optional).
class MarketNpcCtl : public eng::Component {
    ENG_COMPONENT(MarketNpcCtl)
public:
    static constexpr float TextSpeed = 0.1f;
    static constexpr float BobTime = 0.1f;
    static constexpr float BobDepth = 3.f;
    static constexpr float BubbleHold = 0.5f;

    MarketNpcCtl() = default;
    // A clone binds the widgets of its own object.
    MarketNpcCtl(const MarketNpcCtl& other) : Component(other), type(other.type), passType(other.passType) {}

    NPCType type = NPCType::None;
    PasserType passType = PasserType::None;
    eng::Button* btn_click = nullptr;
    eng::Node* bodyRectContent = nullptr;
    eng::Node* dialougeContent = nullptr;
    eng::Text* txt_dialouge = nullptr;
    eng::Node* dialougeRect = nullptr;
    eng::Node* workingContent = nullptr;
    float textSpeed = TextSpeed;
    float width = 0;
    float height = 0;
    float to = 0;
    // The running bob.
    eng::Sequence sequence;

    static void TemplateProperties(eng::ComponentRegistry::Binder<MarketNpcCtl>& binder);

    bool IsCharacter() const;
    // Presence and work marker; the WorldDataChange listener.
    void UpdateUI(const eng::Args& args = {});
    // The market's closing: bob stopped, wiring removed, tap area and figure shown, bubble hidden.
    void Initial();
    // Types `content` in the bubble; ends once the bubble has closed again.
    eng::Routine Talk(std::string content);

protected:
    void OnEnable() override;

private:
    void Bind();
    void OnTap();
    void StopBob();
    EventCenter::Handler WorldListener();

    bool resetting_ = false;
};
