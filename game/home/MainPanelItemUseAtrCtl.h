#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/motion/IAnimationEventReceiver.h"
#include "engine/ui/Image.h"

// The item-use animation's picture and sounds. The animator on the same node draws its frames
// into `icon` (the child image named so); the named events the animation places on its frames
// play the sounds: UseCard, GetItem, Eat, Drink, UsePill, AddSan and UseTemp each their
// one-shot (UseTemp the warming sound). Close hides `icon` at a clip's end and Show brings it
// back at the next clip's start. Other names are ignored.
class MainPanelItemUseAtrCtl : public eng::Component, public eng::IAnimationEventReceiver {
    ENG_COMPONENT(MainPanelItemUseAtrCtl)
public:
    MainPanelItemUseAtrCtl() = default;
    // A clone finds the icon of its own animation.
    MainPanelItemUseAtrCtl(const MainPanelItemUseAtrCtl& other) : Component(other) {}

    eng::Image* icon = nullptr;

    void UseCard();
    void GetItem();
    void Eat();
    void Drink();
    void UsePill();
    void AddSan();
    void UseTemp();
    void Show();
    void Close();

    void OnAnimationEvent(const std::string& name) override;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
};
