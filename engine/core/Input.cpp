/*
 * Queues pointer events in arrival order and remembers the newest position, which stays readable
 * after the queue has been cleared.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::PushDown(Vec2 position) { Push(PointerEventKind::Down, position); }
void Input::PushMove(Vec2 position) { Push(PointerEventKind::Move, position); }
void Input::PushUp(Vec2 position) { Push(PointerEventKind::Up, position); }

void Input::Push(PointerEventKind kind, Vec2 position) {
    position_ = position;
    events_.push_back({kind, position});
}

}  // namespace eng
