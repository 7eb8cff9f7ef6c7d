#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class Graphic;

// Turns the pointer events of each frame into widget events. The widget hit is the topmost
// one (in draw order) that catches the pointer at that point; a widget that catches it but
// has no receiver, such as a full-screen blocker, swallows the event. A press that moves
// more than dragThreshold starts a drag (begin, move..., end) on the first drag receiver and
// cancels the click; otherwise releasing over the pressed object clicks it.
class EventSystem : public Component {
    ENG_COMPONENT(EventSystem)
public:
    float dragThreshold = 10;  // reference pixels

    // The enabled event system, or nullptr.
    static EventSystem* Current();

    // The widgets that catch the pointer at a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    // The topmost widget's object at a screen point, or nullptr.
    static Node* ObjectAt(Vec2 screen);
    // The topmost widget's object under the pointer now.
    Node* ObjectUnderPointer() const;
    bool IsDragging() const { return data_.dragging; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessEvents();
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Hover(Node* target);

    Engine::HookId hook_ = 0;
    bool pressed_ = false;
    bool clickable_ = false;  // the press may still end in a click
    PointerEventData data_;
    NodeRef hovered_;
};

}  // namespace eng
