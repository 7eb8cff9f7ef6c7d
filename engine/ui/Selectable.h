#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Graphic;

// The base of the controls: whether the player can use it (its own flag and every canvas
// group above), and how the target graphic shows its state (normal, highlighted, pressed,
// disabled) by a colour tint or by swapping sprites. The pointer handlers are virtual so a
// control (a long-press button, say) can add to them; overrides call the base.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Sprite swap: the target's own sprite is the normal one; an empty state sprite keeps it.
    Sprite highlightedSprite, pressedSprite, disabledSprite;
    // The graphic that shows the state, by path from this object ("" is this object).
    std::string targetGraphicPath;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow use.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    State CurrentState() const;
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    State shown_ = State::Normal;
    Sprite normalSprite_;
};

}  // namespace eng
